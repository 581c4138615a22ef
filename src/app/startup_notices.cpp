/*
 * Turns the facts gathered in StartupProblems into translated notices through qtTrId. Each
 * function returns an empty string when there is nothing to tell, so the window can skip it.
 */
#include "startup_notices.h"

namespace startup_notices {

QString settingsNotice(const StartupProblems &problems) {
    // An unreadable file takes precedence: the damaged-copy notice is shown only when the settings
    // were read.
    if (!problems.settingsError.isEmpty())
        return qtTrId("startupSettingsUnreadable").arg(problems.settingsError);
    if (!problems.brokenSettingsCopy.isEmpty())
        return qtTrId("startupSettingsDamaged").arg(problems.brokenSettingsCopy);
    return {};
}

QString downloadFolderNotice(const StartupProblems &problems) {
    if (problems.downloadFolderError.isEmpty())
        return {};
    QString notice = qtTrId("startupDownloadFolderUnusable").arg(problems.downloadFolderError);
    // The default folder is mentioned only when a stored folder was tried. The notice then says
    // either that downloads go there or why that folder fails too.
    if (!problems.storedFolderGiven)
        return notice;
    return notice + QLatin1Char(' ') +
           (problems.defaultFolderError.isEmpty()
                ? qtTrId("startupDownloadsGoToDefault").arg(problems.defaultFolder)
                : qtTrId("startupDefaultFolderUnusable").arg(problems.defaultFolderError));
}

QString settingNotSaved(const QString &error) {
    return qtTrId("settingNotSaved").arg(error);
}

} // namespace startup_notices
