#pragma once

#include "utils/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A text file of links, one a line, as the window's import and the command line's --batch read
// it. Blank lines and lines starting with '#' are skipped; every other line is a link or is
// reported back, never dropped without a word.
struct LinkList {
    struct Line {
        int number = 0; // 1-based
        QString text;   // without the blanks around it
        bool operator==(const Line &) const = default;
    };
    struct Repeat {
        int number = 0;    // the line that repeats a link
        int firstLine = 0; // where the link was first given
        bool operator==(const Repeat &) const = default;
    };
    QList<Line> links;    // each link once, in file order
    QList<Line> rejected; // lines that hold something other than one web link
    QList<Repeat> repeated;
};

// Reads UTF-8 text (a byte order mark and CR LF line ends allowed).
LinkList readLinkList(const QByteArray &text);
// Reads the file at `path`; fails when it cannot be read.
Result<LinkList> readLinkListFile(const QString &path);
