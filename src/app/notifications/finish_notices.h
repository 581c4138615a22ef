#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class DesktopNotification;
class ObjectBox;
struct ZirFile;

// Tells the user through a desktop notification that downloads ended while they were not
// looking at the window (hidden or not focused). The ends of a burst (a playlist, several links)
// make one notice: it is sent once no download runs or waits any more and none has ended for
// `quietMs`, and counts the finished and the failed ones. Its buttons open the file (or the
// window, for several) and show it in its folder.
class FinishNotices final : public QObject {
    Q_OBJECT
public:
    static constexpr int quietMs = 1500;

    explicit FinishNotices(ObjectBox *store, QObject *parent = nullptr);
    ~FinishNotices() override;

    // Whether the user looks at the window now; no notice is due for what they see end.
    std::function<bool()> windowActive;
    // The download folder, shown by "Show in folder" when no file of the burst is there.
    std::function<QString()> downloadFolder;

    // A new link whose information could not be read: its item left the library, failed.
    void onInformationFailed(const ZirFile &file, const QString &error);

    DesktopNotification *notification() const { return m_notification.get(); }

signals:
    void openFileRequested(qint64 fileId);
    void showInFolderRequested(const QString &path);
    void showWindowRequested();

private:
    void follow(qint64 id);
    void ended(const ZirFile &file, bool finished);
    void sendWhenQuiet();
    void onAction(const QString &key);
    bool looking() const { return windowActive && windowActive(); }

    ObjectBox *m_store;
    std::unique_ptr<DesktopNotification> m_notification;
    QTimer m_quiet;
    QSet<qint64> m_running; // items this process saw fetching, downloading or processing
    int m_finished = 0;
    int m_failed = 0;
    qint64 m_lastFileId = 0; // the last finished item of the burst
    QString m_lastPath;
    QString m_lastTitle;
    QString m_lastError; // of the last failed one
    // What the buttons of the notice on screen act on.
    qint64 m_shownFileId = 0;
    QString m_shownPath;
    bool m_shownSeveral = false;
};
