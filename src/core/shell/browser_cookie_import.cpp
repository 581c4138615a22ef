#include "shell/browser_cookie_import.h"

#include "shell/process_runner.h"
#include "shell/tool_lookup.h"
#include "utils/log_categories.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QUuid>

namespace {

struct BrowserHome {
    const char *browser;
    const char *folder; // under the home folder
};

// Where each browser keeps its profiles; a profile is a folder holding the cookie database.
constexpr BrowserHome kFirefoxHomes[] = {
    {"firefox", ".mozilla/firefox"},
    {"firefox", "snap/firefox/common/.mozilla/firefox"},
    {"firefox", ".var/app/org.mozilla.firefox/.mozilla/firefox"},
};
constexpr BrowserHome kChromiumHomes[] = {
    {"chromium", ".config/chromium"},
    {"chromium", "snap/chromium/common/chromium"},
    {"chrome", ".config/google-chrome"},
};

bool holdsChromiumCookies(const QDir &profile) {
    return profile.exists(QStringLiteral("Cookies")) ||
           profile.exists(QStringLiteral("Network/Cookies"));
}

QString readCookieFileText(const QString &path, Status *status) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *status =
            Status::failure(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return {};
    }
    if (file.size() > BrowserCookieImport::kMaxFileSize) {
        *status = Status::failure(QStringLiteral("%1 is too large to be a cookie file")
                                      .arg(QDir::toNativeSeparators(path)));
        return {};
    }
    return QString::fromUtf8(file.read(BrowserCookieImport::kMaxFileSize));
}

} // namespace

QString BrowserProfile::label() const {
    static const QHash<QString, QString> names = {
        {QStringLiteral("firefox"), QStringLiteral("Firefox")},
        {QStringLiteral("chromium"), QStringLiteral("Chromium")},
        {QStringLiteral("chrome"), QStringLiteral("Google Chrome")}};
    return QStringLiteral("%1 (%2)").arg(names.value(browser, browser), name);
}

QString BrowserProfile::ytDlpSpec() const {
    return browser + QLatin1Char(':') + path;
}

QList<BrowserProfile> findBrowserProfiles(const QString &home) {
    QList<BrowserProfile> found;
    const QDir homeDir(home);
    for (const BrowserHome &place : kFirefoxHomes) {
        const QDir root(homeDir.filePath(QLatin1String(place.folder)));
        for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (QFileInfo::exists(root.filePath(name + QStringLiteral("/cookies.sqlite"))))
                found.append({QLatin1String(place.browser), name, root.filePath(name)});
        }
    }
    for (const BrowserHome &place : kChromiumHomes) {
        const QDir root(homeDir.filePath(QLatin1String(place.folder)));
        for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (holdsChromiumCookies(QDir(root.filePath(name))))
                found.append({QLatin1String(place.browser), name, root.filePath(name)});
        }
    }
    return found;
}

BrowserCookieImport::~BrowserCookieImport() {
    stop();
}

Status BrowserCookieImport::replaceCookieFileWith(const QList<BrowserCookie> &cookies,
                                                  const QString &source) {
    const QList<BrowserCookie> kept =
        CookieUtils::selectSiteCookies(cookies, QDateTime::currentSecsSinceEpoch());
    if (kept.isEmpty())
        return Status::failure(
            QStringLiteral("%1 holds no YouTube cookies that are still valid. Sign in to YouTube "
                           "there first.")
                .arg(source));
    if (!CookieUtils::writeCookieFile(kept))
        return Status::failure(QStringLiteral("The cookie file could not be written"));
    // The built-in browser's cookies (of another account, or none) must not replace it.
    CookieUtils::setCookieFileImported(true);
    qCDebug(lcEngine).noquote() << QStringLiteral("Imported %1 YouTube cookies").arg(kept.size());
    return {};
}

Status BrowserCookieImport::importCookieFile(const QString &path) {
    Status status;
    const QString text = readCookieFileText(path, &status);
    if (!status)
        return status;
    int damaged = 0;
    const QList<BrowserCookie> cookies = CookieUtils::parseCookieText(text, &damaged);
    const QString shown = QDir::toNativeSeparators(path);
    if (cookies.isEmpty())
        return Status::failure(QStringLiteral("%1 is not a cookie file in the Netscape format "
                                              "(the format yt-dlp and browser add-ons write)")
                                   .arg(shown));
    return replaceCookieFileWith(cookies, shown);
}

bool BrowserCookieImport::isRunning() const {
    return m_runner && m_runner->isRunning();
}

void BrowserCookieImport::stop() {
    if (m_runner)
        m_runner->stop();
}

void BrowserCookieImport::importFromBrowser(const BrowserProfile &profile, Done done) {
    if (isRunning()) {
        done(Status::failure(QStringLiteral("An import is already running")));
        return;
    }
    if (!CookieUtils::ensureCookiesDirectoryExists()) {
        done(Status::failure(QStringLiteral("The cookie folder cannot be made")));
        return;
    }
    // yt-dlp writes what it read to this file when it ends (it ends at once: no link is
    // given). It lies in the private cookie folder and is removed afterwards.
    const QString exported =
        QDir(CookieUtils::cookieDirectory())
            .filePath(QStringLiteral("import-%1.txt")
                          .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    auto *runner = new ProcessRunner({.errorOnNonZeroExit = false}, this);
    m_runner = runner;
    const QStringList arguments = {QStringLiteral("--ignore-config"),
                                   QStringLiteral("--cookies-from-browser"), profile.ytDlpSpec(),
                                   QStringLiteral("--cookies"), exported};
    // yt-dlp ends with a Python traceback, not an "ERROR:" line, when a browser cannot be
    // read: its last line says why.
    auto lastLine = std::make_shared<QString>();
    connect(runner, &ProcessRunner::line, this, [lastLine](const QString &text) {
        if (!text.trimmed().isEmpty())
            *lastLine = text.trimmed();
    });
    runner->run(ToolLookup::instance().pathOf(QStringLiteral("yt-dlp")), arguments,
                [runner, exported, profile, done, lastLine](const RunResult &result) {
                    runner->deleteLater();
                    Status status;
                    if (result.killed) {
                        status = Status::failure(QStringLiteral("The import was stopped"));
                    } else if (!QFile::exists(exported)) {
                        status = Status::failure(
                            QStringLiteral("yt-dlp could not read the cookies of %1: %2")
                                .arg(profile.label(),
                                     !result.errorLine.isEmpty() ? result.errorLine : *lastLine));
                    } else {
                        Status read;
                        const QString text = readCookieFileText(exported, &read);
                        status = read ? replaceCookieFileWith(CookieUtils::parseCookieText(text),
                                                              profile.label())
                                      : read;
                    }
                    QFile::remove(exported);
                    done(status);
                });
}
