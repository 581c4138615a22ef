#pragma once

#include "data/dto/file.h"
#include "provider/player_files.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

class ObjectBox;

// The rows of a player's list (the video page, the mini video, the track list). Changes arrive
// row by row; titles and pictures are read from the store only for rows that are shown.
class PlaylistModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        FileIdRole = Qt::UserRole + 1,
        TitleRole,
        ThumbnailRole,
        DurationTextRole,
        FormatRole,
        IsVideoRole,
        PlayingRole,
    };
    explicit PlaylistModel(const ObjectBox *store, QObject *parent = nullptr);

    const QList<ZirFile> &files() const { return m_files; }
    void setFiles(const QList<ZirFile> &files);
    void setPlayingFileId(qint64 fileId);
    int count() const { return int(m_files.size()); }
    Q_INVOKABLE qint64 fileIdAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    const MediaLabels &labels(const ZirFile &file) const;
    const ObjectBox *m_store;
    QList<ZirFile> m_files;
    qint64 m_playingFileId = 0;
    mutable QHash<qint64, MediaLabels> m_labels;
};
