#pragma once

#include "utils/result.h"

#include <QString>

// "HH:MM:SS", "MM:SS" or "SS" to whole seconds; "Invalid time format: <text>" otherwise.
Result<qint64> timeToSeconds(const QString &text);

// Whole seconds to "HH:MM:SS" with at least two digits per part (360000 -> "100:00:00").
QString secondsToHMS(qint64 seconds);

// "00:03:05" -> "03:05", "1:2:3" -> "01:02:03": hours only when they are not 0.
Result<QString> shortenTimeFormat(const QString &text);
