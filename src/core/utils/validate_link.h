#pragma once

#include <QString>

// Link tests. They look for texts inside the link without parsing it, except validateUrl.

// Not empty, parsable as a web address, with the scheme http or https.
bool validateUrl(const QString &text);

// Contains the video site's main or short-link domain, and "/watch?v=", "/shorts" or "/playlist".
bool isYouTubeVideoLink(const QString &url);

// Contains "/" + the social site's host, and "/stories" or "/watch?v=".
bool isFacebookVideoLink(const QString &url);

// Contains the video site's main or short-link domain.
bool isVideoSiteLink(const QString &url);
