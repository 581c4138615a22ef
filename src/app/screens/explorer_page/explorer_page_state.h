#pragma once

#include "data/dto/file.h"
#include "domain/model/download_setting_mapper.h"
#include "domain/model/metadata.h"
#include "screens/explorer_page/download_options_state.h"
#include "screens/explorer_page/file_list_model.h"
#include "screens/explorer_page/playlist_picker_model.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

class DownloadProvider;
class DownloadRequests;
class FileOpener;
class HomeProvider;
class LiveProgress;
class ObjectBox;
class Router;

// The library page: one folder's files and sub-folders, the banner's link box and download
// options, and the actions of its rows. One instance for the window; the page opens it with
// the folder of its route and closes it when it goes. Every row action names the record by id.
class ExplorerPageState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 folderId READ folderId NOTIFY folderChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY folderChanged)
    Q_PROPERTY(int folderKind READ folderKind NOTIFY folderChanged)
    Q_PROPERTY(QString folderName READ folderName NOTIFY folderChanged)
    Q_PROPERTY(bool isDownLoadFolder READ isDownLoadFolder NOTIFY folderChanged)
    Q_PROPERTY(bool isBrowserFolder READ isBrowserFolder NOTIFY folderChanged)
    Q_PROPERTY(bool needShowCreateFolder READ needShowCreateFolder NOTIFY folderChanged)
    Q_PROPERTY(bool showsBackArrow READ showsBackArrow NOTIFY folderChanged)
    Q_PROPERTY(QString pathTitle READ buidTitleName NOTIFY folderChanged)
    Q_PROPERTY(bool namesPlaylist READ namesPlaylist NOTIFY folderChanged)
    Q_PROPERTY(FileListModel *files READ files CONSTANT)
    Q_PROPERTY(PlaylistPickerModel *playlist READ playlist CONSTANT)
    Q_PROPERTY(QString playlistTitle READ playlistTitle NOTIFY playlistListed)
    Q_PROPERTY(QVariantList folders READ foldersForView NOTIFY foldersChanged)
    Q_PROPERTY(int total READ total NOTIFY totalChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool linkRefused READ linkRefused NOTIFY linkRefusedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The download options of the banner and its flyouts, stored at once.
    Q_PROPERTY(DownloadOptionsState *options READ options CONSTANT)
public:
    struct Services {
        ObjectBox *store = nullptr;
        DownloadRequests *requests = nullptr;
        DownloadProvider *downloads = nullptr;
        HomeProvider *home = nullptr;
        Router *router = nullptr;
        FileOpener *opener = nullptr;
        LiveProgress *live = nullptr;
    };

    static constexpr int searchDelayMs = 250;
    static constexpr int downloadPressPauseMs = 1000;

    explicit ExplorerPageState(Services services, QObject *parent = nullptr);
    ~ExplorerPageState() override;

    // The page shows folder `id` (first shown, or given another folder): the lists are read
    // for it and the search box is emptied.
    Q_INVOKABLE void open(qint64 id);
    // The page is gone: its rows are let go.
    Q_INVOKABLE void close();
    // The open page is kept, hidden, while another page shows (its rows, search and scroll
    // stay, and the rows follow the library), or shows again.
    Q_INVOKABLE void setShown(bool shown);

    qint64 folderId() const { return m_folderId; }
    bool isOpen() const { return m_open; }
    std::optional<ZirFolder> folder() const { return m_folder; }
    int folderKind() const;
    QString folderName() const { return m_folder ? m_folder->name : QString(); }
    bool isDownLoadFolder() const;
    bool isBrowserFolder() const;
    bool needShowCreateFolder() const;
    bool showsBackArrow() const;
    bool namesPlaylist() const;
    // The names of the folder and its ancestors, the topmost first, joined by " / ".
    QString buidTitleName() const;

    FileListModel *files() const { return m_files; }
    PlaylistPickerModel *playlist() const { return m_playlist; }
    QString playlistTitle() const;
    const QList<ZirFolder> &folderRows() const { return m_folderRows; }
    QVariantList foldersForView() const;
    int total() const;

    QString searchText() const { return m_searchText; }
    // Filters the lists after a short pause in typing.
    void setSearchText(const QString &text);
    // Filters the lists by the search text now.
    Q_INVOKABLE void applySearch();

    // The link box. Each edit is filtered (see linkBoxText) and kept in the shared link text.
    Q_INVOKABLE QString editLink(const QString &text);
    bool linkRefused() const { return m_linkRefused; }
    // The Paste button: the clipboard's text goes into the box; text that holds no link stays
    // there and is marked as refused.
    Q_INVOKABLE void pasteLink();
    void onPaste(const QString &text);
    // The Download button and Enter in the link box: each link in the box is requested; text
    // that is no link stays in the box, marked as refused. With an empty box, a link in the
    // clipboard fills it. Presses within a second of the last one are ignored.
    Q_INVOKABLE void download();
    // The browser page's download action.
    Q_INVOKABLE void onDowload(const QString &url);
    bool busy() const;

    DownloadOptionsState *options() const { return m_options; }

    // Folders
    Q_INVOKABLE void handleAddFolder(const QString &name);
    Q_INVOKABLE void openFolder(qint64 id);
    Q_INVOKABLE void goBack();
    // A folder row's menu (right click or its "more" button), at a screen position.
    Q_INVOKABLE void showFolderMenu(qint64 id, qreal x, qreal y);

    // Rows, by the record's id
    Q_INVOKABLE void pause(qint64 id);
    Q_INVOKABLE void resume(qint64 id);
    Q_INVOKABLE void removeFile(qint64 id);
    Q_INVOKABLE void openFile(qint64 id);
    Q_INVOKABLE void copyError(qint64 id);
    // A failed row's button: the sign-in, the settings (another download folder) or the About
    // page (the tools), as its failure asks.
    Q_INVOKABLE void openFailureRemedy(qint64 id);
    Q_INVOKABLE void askToDelete(qint64 id);
    Q_INVOKABLE void showMore(qint64 id, qreal x, qreal y);

    // The playlist picker's Download: the entries picked in `playlist` are requested, in the
    // order they were picked, leaving out those in the library when its box says so. Nothing
    // picked requests nothing.
    Q_INVOKABLE void onSelectedPlaylist();

    // "Import links": each link of a text file (one a line) is requested as if typed; lines
    // that are no link are listed back (linkLinesRefused).
    Q_INVOKABLE void importLinks(const QUrl &file);
    // Files dropped on the window: the text files among them are imported; false when there
    // is none (the drop is then a link, for the link box).
    Q_INVOKABLE bool importDroppedFiles(const QList<QUrl> &urls);
    // The question about a link already in the library: "Open it" and "Download again".
    Q_INVOKABLE void openDownloaded(qint64 fileId);
    Q_INVOKABLE void downloadAgain(const QString &url);

signals:
    void folderChanged();
    void foldersChanged();
    void totalChanged();
    void searchTextChanged();
    void linkRefusedChanged();
    void busyChanged();
    // Hooks of the notices, the playlist picker and the file menu.
    // `failureText`: what went wrong in plain words, or empty when that is not known.
    void linkErrorDialogRequested(const QString &failureText);
    // `site`: the site to sign in to when it is not the video site, else "".
    void signInDialogRequested(qint64 fileId, const QString &site);
    void playlistListed(int count);
    void fileMenuRequested(qint64 fileId, qreal x, qreal y);
    void folderMenuRequested(qint64 folderId, qreal x, qreal y);
    // The row's file is gone from disk ("File does not exist").
    void fileMissing(qint64 fileId);
    void deleteConfirmationRequested(qint64 fileId, const QString &title);
    void downloadSucceeded(const QString &title);
    // An imported file's lines that hold no link, each {"number", "text"}; or the file could
    // not be read at all.
    void linkLinesRefused(const QString &fileName, const QVariantList &lines);
    void linkFileUnreadable(const QString &fileName);
    // A link's media is in the library already as `fileId`: open it, or download it again?
    void alreadyInLibrary(qint64 fileId, const QString &title, const QString &url);
    void copiedToClipboard();
    // The user's Download press (the link box's or the playlist picker's) added the list's
    // row `row`: the list brings it into view, so that the user sees the download start.
    void newRowToReveal(int row);

private:
    void requestSignIn(const ZirFile &file);
    void getData();
    void readFolder();
    void readFolderRows();
    void followFolders();
    void setLinkRefused(bool refused);
    void moveDownloadPane();
    // Runs one of the user's download presses; the rows it adds to the list are revealed.
    void requestRevealingNewRows(const std::function<void()> &request);

    Services m_services;
    FileListModel *m_files;
    qint64 m_folderId = 0;
    bool m_open = false;
    bool m_shown = false; // open and not hidden behind another page
    std::optional<ZirFolder> m_folder;
    QList<ZirFolder> m_folderRows;
    QString m_failedLinkError; // the tool's words of the last link that could not be read
    QString m_searchText;
    QTimer m_searchTimer;
    QElapsedTimer m_lastDownloadPress;
    bool m_linkRefused = false;
    bool m_revealNewRows = false; // while a Download press makes its requests
    PlaylistPickerModel *m_playlist;
    DownloadOptionsState *m_options;
};
