#pragma once

#include <QString>
#include <QtGlobal>

// What a player tells about one file it could not play, with the file it is about.
struct PlayerNotice {
    QString text;
    qint64 fileId = 0;

    // False when there was no notice to clear.
    bool clear() {
        if (text.isEmpty() && fileId == 0)
            return false;
        *this = {};
        return true;
    }
};
