#pragma once

#include "data/dto/file_row.h"
#include "data/file_list_query.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class ObjectBox;
class LiveProgress;

// The file rows of one library page. It holds every id the page lists, in the page's order
// (an order of ids, so an id's place is found by binary search), and the slim rows of the
// first ones, loaded a page at a time as the list is scrolled. It follows the store by id: a
// changed record updates its row alone, or enters or leaves the list when it starts or stops
// matching the page's query; speed, time left and the queued state come from LiveProgress.
// Not final: QML\'s declaration of the type derives from it.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the page's own list")
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
public:
    enum Role {
        FileIdRole = Qt::UserRole + 1,
        TitleRole,
        ThumbnailRole,    // an http(s) or local file address, or empty
        DurationTextRole, // "3:05", "1:02:03"; empty when unknown
        FormatRole,
        IsVideoRole,
        StatusRole, // the status shown: a finished record whose file is gone counts as failed
        QueuedRole, // waiting in the download queue
        RunningElsewhereRole, // another Tarnwick runs it; this one follows its record
        PercentRole,
        ErrorRole,
        ErrorDetailRole,   // the error with the tool's own words when they are known
        FailureTextRole,   // what went wrong in plain words, or the error as it is when unknown
        FailureRemedyRole, // failure_cause::Remedy: where the user can act on it
        DateRole,
        PathRole,
        FileExistsRole,
        MissingRole, // finished, but its file is gone from disk
        SpeedRole,
        TimeLeftRole,
        SubtitlesRole, // the languages of the subtitles this session's run wrote: "en, de"
    };
    Q_ENUM(Role)

    static constexpr int pageSize = 100;

    FileListModel(ObjectBox *store, LiveProgress *live, QObject *parent = nullptr);

    // Lists what `query` selects, from its first row on.
    void setQuery(const FileListQuery &query);
    const FileListQuery &query() const { return m_query; }
    // Reads the list again, keeping as many rows loaded as before.
    void reload();
    // Lets go of every row (the page is closed).
    void clear();

    int totalCount() const { return int(m_ids.size()); }
    // The row of a loaded id, or -1.
    int rowOf(qint64 id) const;
    qint64 idAt(int row) const;
    const QList<qint64> &listedIds() const { return m_ids; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    // Loads the next page from the event loop (a view asks for it while it lays out rows, and
    // rows must not be inserted in the middle of that).
    void fetchMore(const QModelIndex &parent = {}) override;
    Q_INVOKABLE void loadMore() { fetchMore({}); }

signals:
    void totalCountChanged();

protected:
    // A change of language: the failure sentences are read again.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row {
        FileRow file;
        bool exists = false; // the finished file is on disk
    };
    static Row makeRow(FileRow file);
    void follow(qint64 id);
    void forget(qint64 id);
    void liveChanged(qint64 id);
    QString errorDetail(const FileRow &file) const;
    // Where `id` is or would be in m_ids.
    qsizetype positionOf(qint64 id) const;
    void load(qsizetype count);
    void loadNextPage();

    ObjectBox *m_store;
    LiveProgress *m_live;
    FileListQuery m_query;
    bool m_active = false;
    bool m_pageAsked = false;
    QList<qint64> m_ids;
    QList<Row> m_rows; // the rows of m_ids[0 .. m_rows.size())
};
