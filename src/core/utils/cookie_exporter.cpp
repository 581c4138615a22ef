/*
 * Decides when the mirror's cookies replace the cookie file. schedule restarts a single-shot
 * timer, so a burst of calls ends in one exportNow. exportNow runs a chain of refusals before it
 * writes, while commitSignIn skips them all. Both end in write, which emits written only after the
 * file was replaced.
 */
#include "utils/cookie_exporter.h"

#include "utils/cookie_mirror.h"
#include "utils/cookie_utils.h"
#include "utils/log_categories.h"

#include <QDateTime>
#include <QDebug>

CookieExporter::CookieExporter(CookieMirror *mirror, QObject *parent)
    : QObject(parent), m_mirror(mirror) {
    // Restarting a single-shot timer debounces the calls: five schedule calls 100 ms apart give
    // one export 500 ms after the last.
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &CookieExporter::exportNow);
}

void CookieExporter::schedule() {
    m_quiet.start();
}

bool CookieExporter::exportNow() {
    // The timer is stopped first, so a direct call also cancels an export that is still pending.
    m_quiet.stop();
    qCDebug(lcEngine) << "Exporting cookies from YouTube...";
    if (m_held) {
        qCDebug(lcEngine) << "A sign-in is under way; the cookie file is kept until it succeeds";
        return false;
    }
    if (CookieUtils::isCookieFileImported()) {
        qCDebug(lcEngine) << "The cookie file was imported; it is kept until the next sign-in";
        return false;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (m_mirror->cookies(now).isEmpty()) {
        qCDebug(lcEngine) << "No YouTube cookies found";
        return false;
    }
    // This refuses only when the browser's cookies show no sign-in while the file does; every
    // other pairing goes on to write.
    if (!m_mirror->showsSignIn(now) && CookieUtils::checkYouTubeLogin()) {
        qCDebug(lcEngine) << "The browser is not signed in; the signed-in cookie file is kept";
        return false;
    }
    return write();
}

void CookieExporter::holdForSignIn(bool hold) {
    m_held = hold;
}

bool CookieExporter::commitSignIn() {
    m_held = false;
    // A pending export is dropped, because this write already covers it.
    m_quiet.stop();
    if (!write())
        return false;
    // A sign-in in the browser takes over from an imported file.
    CookieUtils::setCookieFileImported(false);
    return true;
}

bool CookieExporter::write() {
    if (!CookieUtils::writeCookieFile(m_mirror->cookies(QDateTime::currentSecsSinceEpoch())))
        return false;
    emit written();
    return true;
}
