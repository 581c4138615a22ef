#pragma once

#include <QString>

// What the built-in browser does with an address.
enum class AddressKind {
    web,     // http or https: loads in the page
    refused, // javascript:, file:, data: and the browser's own schemes: never loaded
    external // any other scheme (mailto:, tel:, magnet:, ...): handed to the desktop after asking
};

struct BrowserAddress {
    AddressKind kind = AddressKind::refused;
    QString text;   // the address to load or hand over; its scheme in lower case
    QString scheme; // in lower case
};

// The address for what the user typed into the address box: the text itself when it names a
// scheme or holds a ".", else a web search for it.
QString searchOrAddress(const QString &typed);

// Decides what an address leads to. An address without a scheme ("example.com/x",
// "example.com:8080") is a web address with "https://" in front.
BrowserAddress classifyAddress(const QString &address);

// The address of the picture of a video-site address: from the "v" key of a "/watch" address,
// or from the path of a short link; "" when there is no video id.
QString thumbnailUrlFor(const QString &url);
