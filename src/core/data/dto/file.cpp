/*
 * Helpers of the file and folder records: typed views of their stored status and type codes,
 * reading of the stored information text, and copyWith, which overwrites only the fields that a
 * Changes value sets and marks the information text as loaded when it is among them.
 */
#include "data/dto/file.h"

std::optional<DownloadStatus> ZirFile::downloadStatus() const {
    return enumFromCode<DownloadStatus>(status);
}

Result<VideoInfo> ZirFile::metadata() const {
    // A record from a list query holds no stored information text, so it is refused rather than
    // read as empty information.
    if (!metaDataLoaded)
        return Result<VideoInfo>::failure(
            QStringLiteral("The media information of this item was not read"));
    return VideoInfo::fromJsonText(metaData.toUtf8());
}

ZirFile &ZirFile::copyWith(const Changes &changes) {
    if (changes.path)
        path = *changes.path;
    if (changes.title)
        title = *changes.title;
    if (changes.duration)
        duration = *changes.duration;
    if (changes.percentDownloaded)
        percentDownloaded = *changes.percentDownloaded;
    if (changes.status)
        status = *changes.status;
    if (changes.error)
        error = *changes.error;
    if (changes.metaData) {
        metaData = *changes.metaData;
        // Once a new text is set, storing the record writes it, even when a list query had left
        // the old one unread.
        metaDataLoaded = true;
    }
    if (changes.commandInfo)
        commandInfo = *changes.commandInfo;
    if (changes.commandDownload)
        commandDownload = *changes.commandDownload;
    if (changes.commnadFormatAndCut)
        commnadFormatAndCut = *changes.commnadFormatAndCut;
    return *this;
}

std::optional<ZirFolderType> ZirFolder::folderType() const {
    return enumFromCode<ZirFolderType>(type);
}
