#pragma once

#include <QString>

// Information files shaped like what yt-dlp writes for a real video page: a description,
// thumbnails and many formats with long signed media addresses.
QString generateInformationFile(int seed, int formatCount, int descriptionLength);
