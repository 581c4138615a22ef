#pragma once

#include "domain/model/metadata.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The entries of a listed playlist and the user's pick among them. The pick keeps the order in
// which entries were picked; a shift-click picks the whole range from the last clicked entry.
// Rows are drawn by a view only when scrolled into sight, so thousands of entries stay quick.
// Not final: QML\'s declaration of the type derives from it.
class PlaylistPickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the page's own list")
    Q_PROPERTY(int count READ count NOTIFY entriesChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY selectionChanged)
    // "Skip what is already in the library", ticked for every new listing.
    Q_PROPERTY(bool skipDownloaded READ skipDownloaded WRITE setSkipDownloaded NOTIFY
                   skipDownloadedChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        ArtistsRole,      // the entry's artists joined by "-"
        DurationTextRole, // "3:05"; empty when unknown
        ThumbnailRole,    // the last thumbnail, only from the web
        SelectedRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    // A new listing: nothing is picked.
    void setEntries(const QList<VideoInfo> &entries);
    const QList<VideoInfo> &entries() const { return m_entries; }

    int count() const { return int(m_entries.size()); }
    bool skipDownloaded() const { return m_skipDownloaded; }
    void setSkipDownloaded(bool skip);
    int selectedCount() const { return int(m_picked.size()); }
    bool allSelected() const { return !m_entries.isEmpty() && m_picked.size() == m_entries.size(); }

    // A click on a row: picks it or lets it go. With `range`, every entry from the last clicked
    // row to this one is picked (in that order) instead.
    Q_INVOKABLE void toggle(int row, bool range = false);
    // The header box: everything when something is missing, else nothing.
    Q_INVOKABLE void toggleAll();
    // The picked rows, in the order they were picked.
    Q_INVOKABLE QVariantList pickedRows() const;
    QList<VideoInfo> picked() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void entriesChanged();
    void selectionChanged();
    void skipDownloadedChanged();

private:
    void setPicked(int row, bool picked);
    void rowsChanged(int first, int last);

    QList<VideoInfo> m_entries;
    QList<bool> m_selected; // by row
    QList<int> m_picked;    // rows, in the order they were picked
    int m_anchor = -1;
    bool m_skipDownloaded = true;
};
