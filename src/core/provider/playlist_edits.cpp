/*
 * Computes the edits in three passes over a working copy. That copy always looks like the target
 * list after the edits recorded so far, so each recorded index is right at the moment the edits
 * are applied in order.
 */
#include "provider/playlist_edits.h"

#include <QSet>

#include <algorithm>

QList<PlaylistEdit> playlistEdits(const QList<qint64> &current, const QList<qint64> &wanted) {
    QList<PlaylistEdit> edits;
    QList<qint64> list = current;
    const QSet<qint64> wantedIds(wanted.cbegin(), wanted.cend());
    const QSet<qint64> currentIds(current.cbegin(), current.cend());

    for (const qint64 id : wanted) {
        if (!currentIds.contains(id)) {
            edits.append({PlaylistEdit::Kind::append, id, -1, -1});
            list.append(id);
        }
    }
    // Removing from the highest index down keeps lower indices in place. Since appended ids sit
    // after every current id, index i in current is still index i in the copy.
    for (int i = int(current.size()) - 1; i >= 0; --i) {
        if (!wantedIds.contains(current[i])) {
            edits.append({PlaylistEdit::Kind::remove, current[i], i, -1});
            list.removeAt(i);
        }
    }
    // `list` now holds the wanted ids in another order; each step puts one in its place.
    for (int i = 0; i < int(wanted.size()); ++i) {
        if (list[i] == wanted[i])
            continue;
        // Positions below i already hold their wanted ids, so the search starts at i and `from` is
        // above `to`. With a copy of [b, a] and wanted [a, b], the step moves 1 to 0.
        const int from = int(std::find(list.cbegin() + i, list.cend(), wanted[i]) - list.cbegin());
        edits.append({PlaylistEdit::Kind::move, wanted[i], from, i});
        list.move(from, i);
    }
    return edits;
}
