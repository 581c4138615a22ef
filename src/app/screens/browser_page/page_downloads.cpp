#include "screens/browser_page/page_downloads.h"

#include "app_log_categories.h"
#include "domain/services/files_services.h"
#include "utils/partial_save.h"
#include "web_part.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

// A QWebEngineDownloadRequest's properties and slots.
namespace {

// QWebEngineDownloadRequest::DownloadState, in the engine's order.
enum class State { Requested, InProgress, Completed, Cancelled, Interrupted };

quint32 idOf(const QObject *request) {
    return request->property("id").toUInt();
}
State stateOf(const QObject *request) {
    return static_cast<State>(request->property("state").toInt());
}
QString fileNameOf(const QObject *request) {
    return request->property("downloadFileName").toString();
}
void call(QObject *request, const char *slot) {
    QMetaObject::invokeMethod(request, slot);
}

} // namespace

PageDownloads::~PageDownloads() {
    if (m_question)
        m_question->quit();
    for (const Save &save : std::as_const(m_saves)) {
        if (save.request && !save.request->property("isFinished").toBool())
            call(save.request, "cancel");
        PartialSave::discard(save.partial);
    }
}

void PageDownloads::removeLeftovers() {
    PartialSave::removeLeftovers(FileService::instance()._baseDir());
}

void PageDownloads::watch(WebPart *web, QObject *profile) {
    m_web = web;
    // Besides the one a question may be open about, a waiting request is a new one.
    web->watchDownloads(profile, this, [this](QObject *request) {
        if (request != m_asking)
            onDownloadRequested(request);
    });
}

void PageDownloads::onDownloadRequested(QObject *request) {
    // The engine announces a download again when it takes it up anew after a network error:
    // it goes on to the place chosen the first time, or is dropped when it was given up.
    const quint32 id = idOf(request);
    if (m_givenUp.contains(id))
        return;
    for (Save &save : m_saves) {
        if (save.id == id) {
            save.request = request;
            start(save);
            return;
        }
    }
    QString name = QFileInfo(fileNameOf(request)).fileName();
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
    const QPointer<QObject> asked(request);
    m_asking = request;
    const QString target = ask(name);
    if (!self)
        return;
    m_asking = nullptr;
    // Declined, or the page went away meanwhile: not accepted, the engine drops it unread.
    if (target.isEmpty() || !asked || stateOf(asked) != State::Requested)
        return;
    const Save save{id, asked, name, PartialSave::partialPathFor(target), target};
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
    QObject *request = save.request;
    const QFileInfo partial(save.partial);
    request->setProperty("downloadDirectory", partial.absolutePath());
    request->setProperty("downloadFileName", partial.fileName());
    m_web->watchDownloadState(request, this, [this, request] { onStateChanged(request); });
    call(request, "accept");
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

void PageDownloads::onStateChanged(QObject *request) {
    const State state = stateOf(request);
    const auto found = std::find_if(m_saves.cbegin(), m_saves.cend(), [request](const Save &save) {
        return save.request == request;
    });
    if (found == m_saves.cend()) {
        abandoned(request);
        return;
    }
    if (state != State::Completed && state != State::Cancelled && state != State::Interrupted)
        return;
    const Save save = *found;
    m_saves.erase(found);
    if (state != State::Completed)
        m_givenUp.insert(save.id);
    if (state == State::Completed) {
        const Status moved = PartialSave::complete(save.partial, save.target);
        if (moved) {
            m_savedPath = save.target;
            emit changed();
            return;
        }
        qCWarning(lcBrowser).noquote()
            << "Cannot save the download to " + save.target + ": " + moved.error();
    } else if (state == State::Interrupted) {
        qCDebug(lcBrowser).noquote()
            << "Download interrupted: " + request->property("interruptReasonString").toString();
    }
    PartialSave::discard(save.partial);
    if (state == State::Cancelled)
        emit changed();
    else
        fail(save.name);
}

// The engine may take up an interrupted download again by itself; one given up on is stopped
// then, and what it wrote is removed.
void PageDownloads::abandoned(QObject *request) {
    if (stateOf(request) == State::InProgress) {
        call(request, "cancel");
    } else if (stateOf(request) == State::Completed &&
               PartialSave::isPartialName(fileNameOf(request))) {
        PartialSave::discard(
            QDir(request->property("downloadDirectory").toString()).filePath(fileNameOf(request)));
    }
}

void PageDownloads::fail(const QString &name) {
    m_failedName = name;
    emit changed();
}
