#pragma once

#include <QObject>
#include <QTimer>

class CookieMirror;

// Writes the browser's cookies (the mirror) to the cookie file that downloads use. Exports
// asked for in quick succession become one write after a short quiet time, and each write
// replaces the file whole, so two writes never mix. Two rules keep a working sign-in: a file
// that shows a sign-in is replaced only by cookies that show one too (browsing without a
// sign-in never loses it), and while a sign-in window is open nothing is written until the
// sign-in succeeds. A file the user imported is left alone until such a sign-in.
class CookieExporter final : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 500;

    explicit CookieExporter(CookieMirror *mirror, QObject *parent = nullptr);

    // Exports once no further export was asked for during the quiet time.
    void schedule();
    bool isScheduled() const { return m_quiet.isActive(); }
    // Exports at once; true when the file was written.
    bool exportNow();

    // A sign-in window is open (true) or closed (false): exports wait for its outcome.
    void holdForSignIn(bool hold);
    bool isHeld() const { return m_held; }
    // The sign-in window found a sign-in: the hold ends and the cookies replace the file, an
    // imported one too.
    bool commitSignIn();

signals:
    void written();

private:
    bool write();

    CookieMirror *m_mirror;
    QTimer m_quiet;
    bool m_held = false;
};
