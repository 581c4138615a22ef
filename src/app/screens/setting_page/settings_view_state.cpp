/*
 * Keeps a copy of the settings page's values, filled from StorageService by open(). Each setter
 * writes storage first, then updates its copy and emits changed(). Some changes reach other
 * services at once: the tray shows or hides its icon, a language goes to the theme and the
 * translation manager, and a download folder must pass FileService before it is stored. Theme,
 * tray and translations may be null and are then skipped. Settings is used without a check, so it
 * must be given.
 */
#include "screens/setting_page/settings_view_state.h"

#include "app_log_categories.h"
#include "data/storage_services.h"
#include "domain/services/files_services.h"
#include "l10n/app_localizations.h"
#include "l10n/translation_manager.h"
#include "theme/app_theme.h"
#include "tray_app/tray_manager_service.h"

#include <QDebug>
#include <QUrl>

SettingsViewState::SettingsViewState(StorageService *settings, AppTheme *theme,
                                     TrayManagerService *tray, TranslationManager *translations,
                                     QObject *parent)
    : QObject(parent), m_settings(settings), m_theme(theme), m_tray(tray),
      m_translations(translations) {
    open();
}

void SettingsViewState::open() {
    qCDebug(lcUi) << "init setting page";
    m_showPopup = m_settings->isShowPopup();
    m_useExternalPlayer = m_settings->isUseExternalPlayer();
    m_minimizeToTray = m_settings->isMinimizeToTray();
    m_downloadsAtOnce = m_settings->downloadsAtOnce();
    m_concurrentFragments = m_settings->concurrentFragments();
    m_downloadAgain = m_settings->downloadAgain();
    // A stored locale outside the list shows the language actually in force.
    const int exact = indexOfLocale(m_settings->locale());
    m_languageIndex =
        exact >= 0 ? exact : int(supportedLocales().indexOf(resolveLocale(m_settings->locale())));
    emit changed();
}

void SettingsViewState::setShowPopup(bool value) {
    m_settings->isShowPopup(value);
    m_showPopup = value;
    emit changed();
}

void SettingsViewState::setUseExternalPlayer(bool value) {
    m_settings->isUseExternalPlayer(value);
    m_useExternalPlayer = value;
    emit changed();
}

void SettingsViewState::setMinimizeToTray(bool value) {
    m_settings->isMinimizeToTray(value);
    m_minimizeToTray = value;
    // With no tray service the choice is only stored.
    if (m_tray) {
        if (value)
            m_tray->initTray();
        else
            m_tray->disableTrayIcon();
    }
    emit changed();
}

namespace {
// Both ends are included: numbers(1, 3) gives "1", "2", "3". The list is empty when from > to.
QStringList numbers(int from, int to) {
    QStringList texts;
    for (int n = from; n <= to; ++n)
        texts.append(QString::number(n));
    return texts;
}
} // namespace

void SettingsViewState::setDownloadsAtOnce(int count) {
    m_settings->downloadsAtOnce(count);
    m_downloadsAtOnce = m_settings->downloadsAtOnce(); // as stored: clamped
    emit changed();
}

QStringList SettingsViewState::downloadsAtOnceChoices() {
    return numbers(StorageService::minDownloadsAtOnce, StorageService::maxDownloadsAtOnce);
}

void SettingsViewState::setConcurrentFragments(int count) {
    m_settings->concurrentFragments(count);
    // Read back, so the menu shows the stored count rather than the one asked for.
    m_concurrentFragments = m_settings->concurrentFragments();
    emit changed();
}

QStringList SettingsViewState::concurrentFragmentsChoices() {
    return numbers(StorageService::minConcurrentFragments, StorageService::maxConcurrentFragments);
}

void SettingsViewState::setDownloadAgain(bool value) {
    m_settings->downloadAgain(value);
    m_downloadAgain = value;
    emit changed();
}

QString SettingsViewState::languageName() const {
    return supportedLocales().value(m_languageIndex).displayName;
}

QStringList SettingsViewState::languageNames() const {
    QStringList names;
    for (const AppLocale &l : supportedLocales())
        names.append(l.displayName);
    return names;
}

void SettingsViewState::chooseLanguage(int index) {
    // An out-of-range index is ignored, and changed() is not emitted.
    if (index < 0 || index >= supportedLocales().size())
        return;
    m_languageIndex = index;
    const LocaleCode code = supportedLocales().at(index).code();
    // Stored first, then applied to the theme and the translations. changed() comes last, so the
    // page rereads its texts after the new language is in force.
    m_settings->locale(code);
    if (m_theme)
        m_theme->setLocale(code);
    if (m_translations)
        m_translations->apply(code);
    emit changed();
}

QString SettingsViewState::downloadFolder() const {
    // The folder FileService uses now, not the stored path. After a failed save it still shows the
    // folder downloads go to.
    return FileService::instance()._baseDir();
}

QUrl SettingsViewState::downloadFolderUrl() const {
    return QUrl::fromLocalFile(downloadFolder());
}

bool SettingsViewState::chooseDownloadFolderUrl(const QUrl &folder) {
    // A URL that is not a local file gives an empty path, which is refused without a message.
    return chooseDownloadFolder(folder.toLocalFile());
}

bool SettingsViewState::chooseDownloadFolder(const QString &path) {
    if (path.isEmpty())
        return false;
    const Status usable = FileService::instance().init(path);
    // Refused: the error is set and both signals are emitted. Neither the stored path nor the
    // folder in use changes.
    if (!usable) {
        m_downloadFolderError = usable.error();
        emit changed();
        emit downloadFolderFailed(usable.error());
        return false;
    }
    m_settings->pathDonwload(path);
    const Status saved = m_settings->writeStatus();
    // FileService already uses the new folder, so a failed save still counts as chosen.
    // downloadFolderChosen is emitted, but the call returns false and the error says the choice
    // lasts only until the program closes.
    m_downloadFolderError =
        saved ? QString()
              : saved.error() + QStringLiteral(". Downloads go to this folder until Tarnwick "
                                               "closes.");
    emit changed();
    emit downloadFolderChosen();
    return saved.ok();
}
