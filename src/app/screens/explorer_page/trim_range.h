#pragma once

#include <QString>

// The part of the media to keep, as the more-settings flyout edits it: a start and an end time
// ("HH:MM:SS"), each either in force or replaced by the media's own start or end.
struct TrimRange {
    QString startTime = QStringLiteral("00:00:00");
    QString endTime = QStringLiteral("00:00:00");
    bool useStartTime = true; // from the start of the media
    bool useEndTime = true;   // to the end of the media

    // A range that keeps something: its start lies before its end (an open end always does).
    bool isAccepted() const;
    // Whether it cuts anything at all.
    bool cuts() const { return !useStartTime || !useEndTime; }
    bool operator==(const TrimRange &) const = default;
};
