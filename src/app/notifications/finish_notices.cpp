/*
 * Watches the store's file rows and turns the ends of downloads this process saw running into one
 * desktop notification per burst. follow records running ids and passes successful or failed ends
 * to ended, which counts them unless the window is being looked at; each end, pause or removal
 * restarts a single-shot quiet timer. When it fires with nothing running, sendWhenQuiet takes and
 * resets the counts and fills the shared notification, and onAction maps its buttons to the
 * request signals using what was captured when it was shown.
 */
#include "notifications/finish_notices.h"

#include "data/store.h"
#include "notifications/desktop_notification.h"
#include "shell/failure_cause.h"

#include <QUuid>

namespace {
const QString kOpen = QStringLiteral("open");
const QString kShowInFolder = QStringLiteral("folder");
const QString kDefault = QStringLiteral("default");

bool isRunning(DownloadStatus status) {
    return status == DownloadStatus::fetching || status == DownloadStatus::downloading ||
           status == DownloadStatus::processing;
}
} // namespace

FinishNotices::FinishNotices(ObjectBox *store, QObject *parent)
    : QObject(parent), m_store(store),
      m_notification(std::make_unique<DesktopNotification>(
          QUuid::createUuid().toString(QUuid::WithoutBraces), QString(), QString())) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMs);
    connect(&m_quiet, &QTimer::timeout, this, &FinishNotices::sendWhenQuiet);
    connect(m_notification.get(), &DesktopNotification::actionInvoked, this,
            &FinishNotices::onAction);
    if (m_store) {
        connect(m_store, &ObjectBox::fileAdded, this, &FinishNotices::follow);
        connect(m_store, &ObjectBox::fileChanged, this, &FinishNotices::follow);
        // A removed running item no longer holds the burst open; the wait restarts only if an end
        // is already counted.
        connect(m_store, &ObjectBox::fileRemoved, this, [this](qint64 id) {
            if (m_running.remove(id) && (m_finished + m_failed) > 0)
                m_quiet.start();
        });
    }
}

FinishNotices::~FinishNotices() = default;

void FinishNotices::follow(qint64 id) {
    const std::optional<ZirFile> file = m_store->getFileRow(id);
    const std::optional<DownloadStatus> status = file ? file->downloadStatus() : std::nullopt;
    if (!status)
        return;
    if (isRunning(*status)) {
        m_running.insert(id);
        return;
    }
    // Only an end this process saw coming counts: not a record read at start or changed by hand.
    if (!m_running.remove(id))
        return;
    if (*status == DownloadStatus::successful || *status == DownloadStatus::failed)
        ended(*file, *status == DownloadStatus::successful);
    else if (m_finished + m_failed > 0)
        m_quiet.start(); // paused: one fewer to wait for
}

void FinishNotices::onInformationFailed(const ZirFile &file, const QString &error) {
    ZirFile failed = file;
    failed.id = 0; // it has left the library
    failed.error = error;
    // With no title read yet, the notice names the item by its link.
    if (failed.title.isEmpty())
        failed.title = file.url;
    ended(failed, false);
}

void FinishNotices::ended(const ZirFile &file, bool finished) {
    // An end seen while looking is never counted, even if the user leaves before the notice is
    // due.
    if (looking()) // the row shows it
        return;
    if (finished) {
        ++m_finished;
        m_lastFileId = file.id;
        m_lastPath = file.path;
    } else {
        ++m_failed;
        m_lastError = file.error;
    }
    m_lastTitle = file.title;
    m_quiet.start();
}

void FinishNotices::sendWhenQuiet() {
    // The counts are kept here, so they go into the notice sent after a later wait.
    if (!m_running.isEmpty()) // the burst goes on; the last end restarts the wait
        return;
    // Counts are taken and reset before the looking check, so a notice skipped because the user is
    // looking drops them instead of carrying them into the next burst.
    const int finished = std::exchange(m_finished, 0);
    const int failed = std::exchange(m_failed, 0);
    const int ended = finished + failed;
    if (ended == 0 || looking()) // the user came back and sees the rows
        return;
    m_shownSeveral = ended > 1;
    // The last finished item's id and path are taken only when this burst finished one, since
    // earlier bursts leave them set.
    m_shownFileId = finished > 0 ? m_lastFileId : 0;
    m_shownPath = finished > 0 ? m_lastPath : QString();
    if (ended == 1) {
        m_notification->setTitle(finished ? qtTrId("noticeDownloadFinished")
                                          : qtTrId("noticeDownloadFailed"));
        // A failure says why, in plain words, when that is known.
        const QString why =
            finished ? QString() : failure_cause::sentence(failure_cause::classify(m_lastError));
        m_notification->setBody(why.isEmpty() ? m_lastTitle
                                              : m_lastTitle + QLatin1Char('\n') + why);
    } else {
        // Example: two finished and one failed give a title counting 3 and a body counting 1; with
        // no failures the body is empty.
        m_notification->setTitle(qtTrId("noticeDownloadsFinished").arg(ended));
        m_notification->setBody(failed > 0 ? qtTrId("noticeDownloadsFailedCount").arg(failed)
                                           : QString());
    }
    // The click and the Open button carry the same label and reach the same branch of onAction.
    m_notification->setActions({{kDefault, qtTrId("open")},
                                {kOpen, qtTrId("open")},
                                {kShowInFolder, qtTrId("showFolder")}});
    m_notification->show();
}

void FinishNotices::onAction(const QString &key) {
    if (key == kShowInFolder) {
        const QString path =
            !m_shownPath.isEmpty() ? m_shownPath : (downloadFolder ? downloadFolder() : QString());
        if (!path.isEmpty())
            emit showInFolderRequested(path);
        return;
    }
    // "Open" and a click on the notice: the one file, or the window for several.
    if (!m_shownSeveral && m_shownFileId > 0)
        emit openFileRequested(m_shownFileId);
    else
        emit showWindowRequested();
}
