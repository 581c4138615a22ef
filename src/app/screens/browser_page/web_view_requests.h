#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What a web page asks of the user, for one web view (the browser page's or the sign-in
// window's). The web engine has no prompts of its own: a page's wish for the camera, the
// microphone, the location, the screen or notifications waits here for an Allow or Deny
// (Deny unless the user allows; one question at a time); a helper process that died leaves a
// message with Reload; a full-screen wish is honoured.
// Not final: QML makes its instances through a derived type.
class WebViewRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The text key of the feature asked for ("permissionLocation", ...); "" when nothing is asked.
    Q_PROPERTY(QString permissionKey READ permissionKey NOTIFY changed)
    // The host that asks.
    Q_PROPERTY(QString permissionHost READ permissionHost NOTIFY changed)
    Q_PROPERTY(bool crashed READ crashed NOTIFY changed)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY changed)
public:
    // The web engine's Feature values, in its order.
    enum Feature {
        MediaAudioCapture,
        MediaVideoCapture,
        MediaAudioVideoCapture,
        Geolocation,
        DesktopVideoCapture,
        DesktopAudioVideoCapture,
        Notifications
    };
    Q_ENUM(Feature)

    using QObject::QObject;

    QString permissionKey() const;
    QString permissionHost() const;
    bool crashed() const { return m_crashed; }
    bool fullScreen() const { return m_fullScreen; }

    Q_INVOKABLE void onPermissionRequested(const QUrl &origin, int feature);
    // The answer to the question on screen; the view is told through `permissionAnswered`.
    Q_INVOKABLE void answerPermission(bool allow);
    // The view's render process ended; `status` is the engine's termination status (0: normal).
    Q_INVOKABLE void onRenderProcessTerminated(int status);
    Q_INVOKABLE void reloadAfterCrash();
    Q_INVOKABLE void onFullScreenRequested(bool on);

signals:
    void changed();
    void permissionAnswered(const QUrl &origin, int feature, bool granted);
    void reloadRequested();

private:
    struct Question {
        QUrl origin;
        int feature;
    };
    QList<Question> m_questions;
    bool m_crashed = false;
    bool m_fullScreen = false;
};
