#pragma once

#include <QString>

// What start-up found wrong, told by the window once it is up (the program works on). The
// facts are gathered before the language tables are loaded; the texts are made after.
struct StartupProblems {
    QString settingsError;          // the settings could not be read: they are the defaults
    QString brokenSettingsCopy;     // the damaged settings file, kept under this name
    QString downloadFolderError;    // the stored download folder cannot take files
    bool storedFolderGiven = false; // a folder was chosen, so the default one was tried
    QString defaultFolder;          // the default folder downloads go to instead
    QString defaultFolderError;     // why the default folder cannot be used either
};

namespace startup_notices {

// The notice about the settings file ("" when it was read).
QString settingsNotice(const StartupProblems &problems);
// The notice about the download folder ("" when it takes files).
QString downloadFolderNotice(const StartupProblems &problems);
// A setting could not be written: it holds until the program ends.
QString settingNotSaved(const QString &error);

} // namespace startup_notices
