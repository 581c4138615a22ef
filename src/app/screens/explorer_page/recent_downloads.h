#pragma once

#include <QObject>
#include <QSortFilterProxyModel>

class FileListModel;
class FileOpener;
class HomeProvider;
class LiveProgress;
class ObjectBox;
class Router;

// The recent-downloads panel: the ten newest records of the whole library, whatever their
// status, followed row by row while the panel is open.
class RecentDownloads final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *files READ files CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static constexpr int limit = 10;

    struct Services {
        ObjectBox *store = nullptr;
        LiveProgress *live = nullptr;
        HomeProvider *home = nullptr;
        Router *router = nullptr;
        FileOpener *opener = nullptr;
    };
    explicit RecentDownloads(Services services, QObject *parent = nullptr);

    QAbstractItemModel *files() const { return m_firstRows; }
    int count() const;

    // The panel opened or closed: the list follows the library only while it is shown.
    Q_INVOKABLE void setOpen(bool open);
    // A row opens as a member of its first folder, else of the Download root, else of All.
    Q_INVOKABLE void openFile(qint64 id);
    Q_INVOKABLE qint64 folderOf(qint64 id) const;
    // "View All": the Download folder's page, over the current one.
    Q_INVOKABLE void viewAll();

signals:
    void countChanged();
    // The row's file is gone from disk.
    void fileMissing(qint64 fileId);

private:
    // The first `limit` rows of its source.
    class FirstRows final : public QSortFilterProxyModel {
    public:
        using QSortFilterProxyModel::QSortFilterProxyModel;
        void follow();

    protected:
        bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    };

    Services m_services;
    FileListModel *m_all;
    FirstRows *m_firstRows;
};
