#include "screens/browser_page/page_downloads.h"

#include "app_log_categories.h"
#include "domain/services/files_services.h"
#include "utils/partial_save.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QQuickWebEngineProfile>
#include <QWebEngineDownloadRequest>

// The profile announces its downloads with a type of Qt's private headers.
Q_DECLARE_OPAQUE_POINTER(QQuickWebEngineDownloadRequest *)

PageDownloads::~PageDownloads() {
    if (m_question)
        m_question->quit();
    for (const Save &save : std::as_const(m_saves)) {
        if (save.request && !save.request->isFinished())
            save.request->cancel();
        PartialSave::discard(save.partial);
    }
}

void PageDownloads::removeLeftovers() {
    PartialSave::removeLeftovers(FileService::instance()._baseDir());
}

void PageDownloads::watch(QQuickWebEngineProfile *profile) {
    // The announced request is a type of Qt's private headers; it is a child of the profile,
    // and, besides the one a question may be open about, the only one waiting to be accepted.
    connect(profile, &QQuickWebEngineProfile::downloadRequested, this, [this, profile] {
        for (QWebEngineDownloadRequest *request :
             profile->findChildren<QWebEngineDownloadRequest *>()) {
            if (request != m_asking &&
                request->state() == QWebEngineDownloadRequest::DownloadRequested)
                onDownloadRequested(request);
        }
    });
}

void PageDownloads::onDownloadRequested(QWebEngineDownloadRequest *request) {
    // The engine announces a download again when it takes it up anew after a network error:
    // it goes on to the place chosen the first time, or is dropped when it was given up.
    if (m_givenUp.contains(request->id()))
        return;
    for (Save &save : m_saves) {
        if (save.id == request->id()) {
            save.request = request;
            start(save);
            return;
        }
    }
    QString name = QFileInfo(request->downloadFileName()).fileName();
    if (name.isEmpty())
        name = QStringLiteral("download");
    if (m_question) {
        // The engine waits inside the open question; a second one cannot be asked meanwhile.
        qCDebug(lcBrowser).noquote()
            << "A page offered a file while another question was open: not saved";
        fail(name);
        return;
    }
    const QPointer<PageDownloads> self(this);
    const QPointer<QWebEngineDownloadRequest> asked(request);
    m_asking = request;
    const QString target = ask(name);
    if (!self)
        return;
    m_asking = nullptr;
    // Declined, or the page went away meanwhile: not accepted, the engine drops it unread.
    if (target.isEmpty() || !asked ||
        asked->state() != QWebEngineDownloadRequest::DownloadRequested)
        return;
    const Save save{request->id(), asked, name, PartialSave::partialPathFor(target), target};
    PartialSave::discard(save.partial); // a stale one of the same name
    if (Status listed = PartialSave::begin(save.partial); !listed) {
        qCWarning(lcBrowser).noquote() << "Cannot note the save under way: " + listed.error();
        fail(name);
        return;
    }
    m_saves.append(save);
    start(save);
}

// The engine writes the file under its partial name beside the chosen place.
void PageDownloads::start(const Save &save) {
    QWebEngineDownloadRequest *request = save.request;
    const QFileInfo partial(save.partial);
    request->setDownloadDirectory(partial.absolutePath());
    request->setDownloadFileName(partial.fileName());
    connect(request, &QWebEngineDownloadRequest::stateChanged, this,
            [this, request] { onStateChanged(request); });
    request->accept();
}

// Shows the question and waits for the answer: the path chosen, or "" when declined.
QString PageDownloads::ask(const QString &name) {
    QEventLoop question;
    m_question = &question;
    m_askedName = name;
    m_answer.clear();
    m_answered = false;
    const QPointer<PageDownloads> self(this);
    emit changed();
    if (self && !m_answered) // unless answered at once, by a watcher of changed()
        question.exec();
    if (!self)
        return {};
    m_question = nullptr;
    m_askedName.clear();
    emit changed();
    return std::exchange(m_answer, QString());
}

QUrl PageDownloads::suggestedFile() const {
    return m_askedName.isEmpty()
               ? QUrl()
               : QUrl::fromLocalFile(
                     QDir(FileService::instance()._baseDir()).filePath(m_askedName));
}

void PageDownloads::saveTo(const QUrl &file) {
    if (!m_question)
        return;
    m_answer = file.toLocalFile();
    m_answered = true;
    m_question->quit();
}

void PageDownloads::decline() {
    if (!m_question)
        return;
    m_answer.clear();
    m_answered = true;
    m_question->quit();
}

void PageDownloads::onStateChanged(QWebEngineDownloadRequest *request) {
    const auto state = request->state();
    const auto found = std::find_if(m_saves.cbegin(), m_saves.cend(), [request](const Save &save) {
        return save.request == request;
    });
    if (found == m_saves.cend()) {
        abandoned(request);
        return;
    }
    if (state != QWebEngineDownloadRequest::DownloadCompleted &&
        state != QWebEngineDownloadRequest::DownloadCancelled &&
        state != QWebEngineDownloadRequest::DownloadInterrupted)
        return;
    const Save save = *found;
    m_saves.erase(found);
    if (state != QWebEngineDownloadRequest::DownloadCompleted)
        m_givenUp.insert(save.id);
    if (state == QWebEngineDownloadRequest::DownloadCompleted) {
        const Status moved = PartialSave::complete(save.partial, save.target);
        if (moved) {
            m_savedPath = save.target;
            emit changed();
            return;
        }
        qCWarning(lcBrowser).noquote()
            << "Cannot save the download to " + save.target + ": " + moved.error();
    } else if (state == QWebEngineDownloadRequest::DownloadInterrupted) {
        qCDebug(lcBrowser).noquote() << "Download interrupted: " + request->interruptReasonString();
    }
    PartialSave::discard(save.partial);
    if (state == QWebEngineDownloadRequest::DownloadCancelled)
        emit changed();
    else
        fail(save.name);
}

// The engine may take up an interrupted download again by itself; one given up on is stopped
// then, and what it wrote is removed.
void PageDownloads::abandoned(QWebEngineDownloadRequest *request) {
    if (request->state() == QWebEngineDownloadRequest::DownloadInProgress) {
        request->cancel();
    } else if (request->state() == QWebEngineDownloadRequest::DownloadCompleted &&
               PartialSave::isPartialName(request->downloadFileName())) {
        PartialSave::discard(
            QDir(request->downloadDirectory()).filePath(request->downloadFileName()));
    }
}

void PageDownloads::fail(const QString &name) {
    m_failedName = name;
    emit changed();
}
