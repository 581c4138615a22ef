#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

class AppTheme;
class StorageService;
class TrayManagerService;
class TranslationManager;

// The settings page: each change is stored at once and takes effect without a restart.
class SettingsViewState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isShowPopup READ isShowPopup WRITE setShowPopup NOTIFY changed)
    Q_PROPERTY(
        bool isUseExternalPlayer READ isUseExternalPlayer WRITE setUseExternalPlayer NOTIFY changed)
    Q_PROPERTY(bool isMinimizeToTray READ isMinimizeToTray WRITE setMinimizeToTray NOTIFY changed)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(QString languageName READ languageName NOTIFY changed)
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(QString downloadFolder READ downloadFolder NOTIFY changed)
    Q_PROPERTY(QUrl downloadFolderUrl READ downloadFolderUrl NOTIFY changed)
    Q_PROPERTY(QString downloadFolderError READ downloadFolderError NOTIFY changed)
    Q_PROPERTY(int downloadsAtOnce READ downloadsAtOnce WRITE setDownloadsAtOnce NOTIFY changed)
    Q_PROPERTY(QStringList downloadsAtOnceChoices READ downloadsAtOnceChoices CONSTANT)
    Q_PROPERTY(int concurrentFragments READ concurrentFragments WRITE setConcurrentFragments NOTIFY
                   changed)
    Q_PROPERTY(QStringList concurrentFragmentsChoices READ concurrentFragmentsChoices CONSTANT)
    Q_PROPERTY(bool downloadAgain READ downloadAgain WRITE setDownloadAgain NOTIFY changed)
public:
    static constexpr int wideLayoutWidth = 1100;

    SettingsViewState(StorageService *settings, AppTheme *theme, TrayManagerService *tray,
                      TranslationManager *translations, QObject *parent = nullptr);

    // Reads the values again (the page does this each time it opens).
    Q_INVOKABLE void open();

    bool isShowPopup() const { return m_showPopup; }
    void setShowPopup(bool value);
    bool isUseExternalPlayer() const { return m_useExternalPlayer; }
    void setUseExternalPlayer(bool value);
    bool isMinimizeToTray() const { return m_minimizeToTray; }
    void setMinimizeToTray(bool value);

    // How many downloads run at a time; the queue reads it at its next start.
    int downloadsAtOnce() const { return m_downloadsAtOnce; }
    void setDownloadsAtOnce(int count);
    // The menu's entries, "1" to "10".
    static QStringList downloadsAtOnceChoices();
    // How many fragments of an HLS/DASH stream are fetched at once, for downloads that start
    // from now on.
    int concurrentFragments() const { return m_concurrentFragments; }
    void setConcurrentFragments(int count);
    // The menu's entries, "1" to "16".
    static QStringList concurrentFragmentsChoices();
    // Whether media the library holds already is downloaded again without asking.
    bool downloadAgain() const { return m_downloadAgain; }
    void setDownloadAgain(bool value);

    int languageIndex() const { return m_languageIndex; }
    QString languageName() const;
    QStringList languageNames() const;
    Q_INVOKABLE void chooseLanguage(int index);

    QString downloadFolder() const;
    // The folder for the folder picker to start in.
    QUrl downloadFolderUrl() const;
    // Why the last folder picked was refused or not saved ("" when it was taken).
    QString downloadFolderError() const { return m_downloadFolderError; }
    // A folder picked in the system's folder picker. A folder that cannot be made or takes no
    // files is refused with a plain message, and nothing is stored.
    Q_INVOKABLE bool chooseDownloadFolder(const QString &path);
    Q_INVOKABLE bool chooseDownloadFolderUrl(const QUrl &folder);

    // The tray check box stands beside the others from this window width on.
    Q_INVOKABLE static bool isWideLayout(qreal windowWidth) {
        return windowWidth >= wideLayoutWidth;
    }

signals:
    void changed();
    void downloadFolderFailed(const QString &error);
    void downloadFolderChosen();

private:
    StorageService *m_settings;
    AppTheme *m_theme;
    TrayManagerService *m_tray;
    TranslationManager *m_translations;
    bool m_showPopup = true;
    bool m_useExternalPlayer = false;
    bool m_minimizeToTray = true;
    int m_downloadsAtOnce = 3;
    int m_concurrentFragments = 4;
    bool m_downloadAgain = false;
    int m_languageIndex = 0;
    QString m_downloadFolderError;
};
