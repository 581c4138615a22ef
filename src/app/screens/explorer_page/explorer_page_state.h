#pragma once

#include "data/dto/file.h"
#include "domain/model/download_setting_mapper.h"
#include "domain/model/metadata.h"
#include "screens/explorer_page/file_list_model.h"
#include "screens/explorer_page/playlist_picker_model.h"
#include "screens/explorer_page/trim_range.h"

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

    // The options in force, as stored.
    Q_PROPERTY(QString videoFormat READ videoFormat NOTIFY configChanged)
    Q_PROPERTY(QString audioFormat READ audioFormat NOTIFY configChanged)
    Q_PROPERTY(QString formatLabel READ formatLabel NOTIFY configChanged)
    Q_PROPERTY(bool dlVideo READ dlVideo NOTIFY configChanged)
    Q_PROPERTY(QString videoSize READ videoSize NOTIFY configChanged)
    Q_PROPERTY(QString audioBitrate READ audioBitrate NOTIFY configChanged)
    // The quality box: video heights or audio bitrates, by the kind downloaded.
    Q_PROPERTY(QStringList qualityEntries READ qualityEntries NOTIFY qualityEntriesChanged)
    Q_PROPERTY(int qualityIndex READ qualityIndex NOTIFY configChanged)
    Q_PROPERTY(QString startTime READ startTime NOTIFY configChanged)
    Q_PROPERTY(QString endTime READ endTime NOTIFY configChanged)
    Q_PROPERTY(bool useStartTime READ useStartTime NOTIFY configChanged)
    Q_PROPERTY(bool useEndTime READ useEndTime NOTIFY configChanged)
    // The cut that applies to every later download, for the banner: the times in force, ""
    // for the media's own start or end.
    Q_PROPERTY(bool trimInForce READ trimInForce NOTIFY configChanged)
    Q_PROPERTY(QString trimFrom READ trimFrom NOTIFY configChanged)
    Q_PROPERTY(QString trimTo READ trimTo NOTIFY configChanged)
    // The flyout's last change was refused (its start lies at or after its end).
    Q_PROPERTY(bool trimRefused READ trimRefused NOTIFY trimRefusedChanged)

    Q_PROPERTY(QStringList videoFormats READ videoFormats CONSTANT)
    Q_PROPERTY(QStringList audioFormats READ audioFormats CONSTANT)
    Q_PROPERTY(QStringList videoSizes READ videoSizes CONSTANT)
    Q_PROPERTY(QStringList audioBitrates READ audioBitrates CONSTANT)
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

    // Download options; each change is stored at once.
    QString videoFormat() const;
    QString audioFormat() const;
    QString formatLabel() const;
    bool dlVideo() const;
    QString videoSize() const;
    QString audioBitrate() const;
    QString startTime() const;
    QString endTime() const;
    bool useStartTime() const;
    bool useEndTime() const;
    bool trimInForce() const;
    QString trimFrom() const;
    QString trimTo() const;
    bool trimRefused() const { return m_trimRefused; }
    QStringList videoFormats() const;
    QStringList audioFormats() const;
    QStringList videoSizes() const;
    QStringList audioBitrates() const;

    Q_INVOKABLE void setVideoFormat(const QString &value);
    Q_INVOKABLE void setAudioFormat(const QString &value);
    Q_INVOKABLE void setVideoSize(const QString &value);
    Q_INVOKABLE void setAudioBitrate(const QString &value);
    QStringList qualityEntries() const;
    int qualityIndex() const;
    Q_INVOKABLE void chooseQuality(int index);
    // The more-settings flyout edits its own copy of the cut, which starts from the stored
    // one; every change that leaves the start before the end is stored, others are refused.
    Q_INVOKABLE void beginTrimEdit();
    Q_INVOKABLE void setStartTime(const QString &time);
    Q_INVOKABLE void setEndTime(const QString &time);
    Q_INVOKABLE void setUseStartTime(bool use);
    Q_INVOKABLE void setUseEndTime(bool use);
    // What a time field reports: the time, and "Start of video" ticked exactly for 00:00:00.
    Q_INVOKABLE void reportStartTime(const QString &time);
    Q_INVOKABLE void reportEndTime(const QString &time);
    // Ticking "Start of video" ("End of video") sets the time to 00:00:00 as well.
    Q_INVOKABLE void tickStartOfVideo(bool ticked);
    Q_INVOKABLE void tickEndOfVideo(bool ticked);
    Q_INVOKABLE QString filterTimeBox(const QString &text) const;
    Q_INVOKABLE QStringList timeBoxes(const QString &time) const;
    const TrimRange &trimDraft() const { return m_trimDraft; }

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
    void configChanged();
    void qualityEntriesChanged();
    void trimRefusedChanged();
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

private:
    const SettingDownloadMapper &config() const;
    void requestSignIn(const ZirFile &file);
    void getData();
    void readFolder();
    void readFolderRows();
    void followFolders();
    void setLinkRefused(bool refused);
    void changeConfig(const std::function<void(SettingDownloadMapper &)> &change);
    void changeTrim(const std::function<void(TrimRange &)> &change);
    void configReloaded();
    void moveDownloadPane();
    void setTrimRefused(bool refused);

    Services m_services;
    FileListModel *m_files;
    qint64 m_folderId = 0;
    bool m_open = false;
    std::optional<ZirFolder> m_folder;
    QList<ZirFolder> m_folderRows;
    QString m_failedLinkError; // the tool's words of the last link that could not be read
    QString m_searchText;
    QTimer m_searchTimer;
    QElapsedTimer m_lastDownloadPress;
    bool m_linkRefused = false;
    TrimRange m_trimDraft;
    bool m_trimRefused = false;
    PlaylistPickerModel *m_playlist;
};
