/*
 * Turns a folder into the query of its page and builds that query's SQL. filesListedIn and
 * foldersListedIn decide, by the folder's kind, which file records and which sub-folders a page
 * shows. fromWhere and orderBy then give the FROM to WHERE text and its order, with the values in
 * `bindings` in the same order as the question marks.
 */
#include "data/file_list_query.h"

#include "data/store.h"
#include "utils/search_text.h"

namespace {

template <typename E> QStringList valuesOf() {
    QStringList values;
    for (const auto &member : EnumTraits<E>::members)
        values.append(enum_detail::text(member.value));
    return values;
}

} // namespace

QString FileListQuery::fromWhere(QVariantList &bindings) const {
    QString sql;
    QStringList conditions;
    switch (source) {
    case Source::none:
        // WHERE 0 selects nothing yet stays a WHERE clause, so callers can still append AND
        // conditions; the search is ignored and nothing is bound.
        return QStringLiteral("FROM zir_file f WHERE 0");
    case Source::every:
        sql = QStringLiteral("FROM zir_file f");
        break;
    case Source::successful:
    case Source::successfulWithFormat:
        sql = QStringLiteral("FROM zir_file f");
        conditions.append(QStringLiteral("f.status = ?"));
        bindings.append(enumCode(DownloadStatus::successful));
        if (source == Source::successfulWithFormat) {
            QStringList marks;
            for (const QString &format : formats) {
                marks.append(QStringLiteral("?"));
                bindings.append(format);
            }
            // An empty format list gives the condition 0, so such a page lists nothing; with two
            // formats the clause reads f.format IN (?,?) and the two values follow the status code
            // in the bindings.
            conditions.append(marks.isEmpty()
                                  ? QStringLiteral("0")
                                  : QStringLiteral("f.format IN (") + marks.join(QLatin1Char(',')) +
                                        QLatin1Char(')'));
        }
        break;
    case Source::folderFiles:
        sql = QStringLiteral("FROM zir_folder_files l JOIN zir_file f ON f.id = l.file_id");
        conditions.append(QStringLiteral("l.folder_id = ?"));
        bindings.append(folderId);
        break;
    }
    if (!search.isEmpty()) {
        // The search runs on the title a list row shows: the media's own title when it is not
        // empty, else the record's.
        conditions.append(QStringLiteral(
            "tarnwick_matches(CASE WHEN f.infoTitle <> '' THEN f.infoTitle ELSE f.title END, ?)"));
        bindings.append(searchKey(search));
    }
    // WHERE 1 keeps the clause present when nothing filters, for the same reason as WHERE 0 above.
    if (conditions.isEmpty())
        conditions.append(QStringLiteral("1"));
    return sql + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QString FileListQuery::orderBy() const {
    return newestFirst ? QStringLiteral("ORDER BY f.id DESC") : QStringLiteral("ORDER BY f.id");
}

FileListQuery filesListedIn(const std::optional<ZirFolder> &folder, qint64 folderId) {
    FileListQuery query;
    const std::optional<ZirFolderType> kind = folder ? folder->folderType() : std::nullopt;
    // A type code that reads as no known kind is treated like a user's folder, so the page lists
    // that folder's own files.
    if (!kind || *kind == ZirFolderType::defaultFolder) {
        query.source = FileListQuery::Source::folderFiles;
        query.folderId = folderId;
        query.newestFirst = false; // the folder's own order: the order its files were stored in
        return query;
    }
    switch (*kind) {
    case ZirFolderType::download:
        query.source = FileListQuery::Source::every;
        break;
    case ZirFolderType::all:
        query.source = FileListQuery::Source::successful;
        break;
    case ZirFolderType::video:
        query.source = FileListQuery::Source::successfulWithFormat;
        query.formats = valuesOf<VideoFormat>();
        break;
    case ZirFolderType::audio:
        query.source = FileListQuery::Source::successfulWithFormat;
        query.formats = valuesOf<AudioFormat>();
        break;
    // Playlist, Collections, Browser and any other kind list no files.
    default:
        query.source = FileListQuery::Source::none;
        break;
    }
    return query;
}

QList<ZirFolder> foldersListedIn(const ObjectBox &store, const std::optional<ZirFolder> &folder,
                                 qint64 folderId, const QString &search) {
    const std::optional<ZirFolderType> kind = folder ? folder->folderType() : std::nullopt;
    QList<ZirFolder> folders;
    if (!kind || *kind == ZirFolderType::defaultFolder) {
        folders = store.getFoldersByParent(folderId);
    } else if (*kind == ZirFolderType::playlists || *kind == ZirFolderType::collections) {
        for (ZirFolderType root : {ZirFolderType::playlists, ZirFolderType::collections}) {
            const std::optional<ZirFolder> parent = findFolderByType(store, root);
            QList<ZirFolder> children = store.getFoldersByParent(parent ? parent->id : 0);
            // The store's order is reversed for each root separately, so all playlists still come
            // before all collections.
            std::reverse(children.begin(), children.end());
            folders += children;
        }
    }
    const QString key = searchKey(search);
    folders.removeIf([&key](const ZirFolder &f) { return !matchesSearchKey(f.name, key); });
    return folders;
}
