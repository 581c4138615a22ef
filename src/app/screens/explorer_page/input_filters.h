#pragma once

#include <QString>
#include <QStringList>

// The filters of the banner's text boxes, as pure functions of the text.

// The link box: blanks, tabs and line breaks are taken out, except that each piece that starts
// a web address ("http://", "https://") after the first begins a new link, one blank apart; so
// several links pasted at once stay separate instead of being glued into one address.
QString linkBoxText(const QString &text);
// The links of a link box text, in order.
QStringList linksIn(const QString &text);

// One box of a time field: digits only, always two of them, 00 to 59. One digit gets a 0 in
// front, more than two keep the last two (typing at the end of a full box pushes the oldest
// digit out), and anything above 59 becomes 59.
QString timeBoxText(const QString &text);
// "HH:MM:SS" split into its three parts, each filtered as a box; "00" for a missing part.
QStringList timeBoxesOf(const QString &time);
