/*
 * Holds what one web view asks of the user and reports the answers back as signals. Permission
 * wishes queue in `m_questions`, and only the first one is shown, through `permissionKey` and
 * `permissionHost`. `answerPermission` removes that first question and emits `permissionAnswered`,
 * which brings the next question forward. A render process that ends abnormally sets the crashed
 * flag and drops the queue. `reloadAfterCrash` clears the flag and emits `reloadRequested`. Every
 * state change emits the single `changed` signal that all properties notify on.
 */
#include "screens/browser_page/web_view_requests.h"
#include "app_log_categories.h"

#include <QDebug>

QString WebViewRequests::permissionKey() const {
    // Nothing queued gives an empty key, which is the "nothing asked" state.
    if (m_questions.isEmpty())
        return {};
    // Only the head of the queue is described, because questions are answered one at a time and in
    // arrival order.
    switch (m_questions.first().feature) {
    case MediaAudioCapture:
        return QStringLiteral("permissionMicrophone");
    case MediaVideoCapture:
        return QStringLiteral("permissionCamera");
    case MediaAudioVideoCapture:
        return QStringLiteral("permissionCameraMicrophone");
    case Geolocation:
        return QStringLiteral("permissionLocation");
    case DesktopVideoCapture:
    case DesktopAudioVideoCapture:
        // Both desktop capture variants share one text key.
        return QStringLiteral("permissionScreen");
    case Notifications:
        return QStringLiteral("permissionNotifications");
    default:
        return QStringLiteral("permissionOther");
    }
}

QString WebViewRequests::permissionHost() const {
    return m_questions.isEmpty() ? QString() : m_questions.first().origin.host();
}

void WebViewRequests::onPermissionRequested(const QUrl &origin, int feature) {
    // A repeat of a pending (origin, feature) pair is dropped, so the user is asked once. A pair
    // that was already answered can be queued again.
    for (const Question &question : std::as_const(m_questions)) {
        if (question.origin == origin && question.feature == feature)
            return; // asked already
    }
    m_questions.append({origin, feature});
    emit changed();
}

void WebViewRequests::answerPermission(bool allow) {
    if (m_questions.isEmpty())
        return;
    // The question is taken off before the signals go out, so a listener reading the properties on
    // `changed` already sees the next question.
    const Question question = m_questions.takeFirst();
    qCDebug(lcBrowser).noquote() << QStringLiteral("Permission %1 for %2: %3")
                                        .arg(question.feature)
                                        .arg(question.origin.host(), allow ? "allowed" : "denied");
    emit changed();
    emit permissionAnswered(question.origin, question.feature, allow);
}

void WebViewRequests::onRenderProcessTerminated(int status) {
    // Status 0 is a normal end and leaves the page as it is.
    if (status == 0)
        return;
    qCDebug(lcBrowser) << "The page's render process ended with status" << status;
    m_crashed = true;
    // The questions of the page that is gone need no answer.
    m_questions.clear();
    emit changed();
}

void WebViewRequests::reloadAfterCrash() {
    // Without a crash there is nothing to reload, and no signal is emitted.
    if (!m_crashed)
        return;
    m_crashed = false;
    emit changed();
    emit reloadRequested();
}

void WebViewRequests::onFullScreenRequested(bool on) {
    // A repeat of the current mode emits nothing.
    if (m_fullScreen == on)
        return;
    m_fullScreen = on;
    emit changed();
}
