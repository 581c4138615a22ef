#pragma once

#include <QList>
#include <QtGlobal>

// One step that changes an ordered list of ids in place.
struct PlaylistEdit {
    enum class Kind {
        append, // `id` is added at the end
        remove, // the entry at `from` leaves
        move,   // the entry at `from` moves to `to`, which is always lower than `from`
    };
    Kind kind = Kind::append;
    qint64 id = 0;
    int from = -1;
    int to = -1;
    bool operator==(const PlaylistEdit &) const = default;
};

// The steps that turn `current` into `wanted` (both without repeated ids): new ids are appended
// first, then the ids that left are removed from the highest position down, then entries are
// moved into place. Entries that stay are never removed and added again, so a player keeps
// playing the entry it is on.
QList<PlaylistEdit> playlistEdits(const QList<qint64> &current, const QList<qint64> &wanted);

// Applies one step to a list of entries; `make` builds the entry of an appended id.
template <typename T, typename Make>
void applyPlaylistEdit(QList<T> &list, const PlaylistEdit &edit, Make make) {
    switch (edit.kind) {
    case PlaylistEdit::Kind::append:
        list.append(make(edit.id));
        break;
    case PlaylistEdit::Kind::remove:
        list.removeAt(edit.from);
        break;
    case PlaylistEdit::Kind::move:
        list.move(edit.from, edit.to);
        break;
    }
}
