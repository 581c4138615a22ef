#include "screens/browser_page/page_downloads.h"

#include "domain/services/files_services.h"
#include "utils/resource_paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QQuickWebEngineProfile>
#include <QUuid>
#include <QWebEngineDownloadRequest>

// The profile announces its downloads with a type of Qt's private headers.
Q_DECLARE_OPAQUE_POINTER(QQuickWebEngineDownloadRequest *)

PageDownloads::~PageDownloads() {
    for (const Download &download : std::as_const(m_downloads)) {
        if (download.request && !download.request->isFinished())
            download.request->cancel();
        QDir(download.folder).removeRecursively();
    }
}

void PageDownloads::watch(QQuickWebEngineProfile *profile) {
    // The announced request is a type of Qt's private headers; it is a child of the profile,
    // and the only one still waiting to be accepted.
    connect(profile, &QQuickWebEngineProfile::downloadRequested, this, [this, profile] {
        for (QWebEngineDownloadRequest *request :
             profile->findChildren<QWebEngineDownloadRequest *>()) {
            if (request->state() == QWebEngineDownloadRequest::DownloadRequested)
                onDownloadRequested(request);
        }
    });
}

void PageDownloads::onDownloadRequested(QWebEngineDownloadRequest *request) {
    Download download{request, QFileInfo(request->downloadFileName()).fileName(), {}, {}};
    if (download.name.isEmpty())
        download.name = QStringLiteral("download");
    download.folder = pathResource() + QStringLiteral("/web-downloads/") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(download.folder)) {
        qWarning().noquote() << "Cannot make the folder " + download.folder;
        request->cancel();
        return;
    }
    QFile::setPermissions(download.folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    request->setDownloadDirectory(download.folder);
    request->setDownloadFileName(download.name);
    connect(request, &QWebEngineDownloadRequest::stateChanged, this,
            [this, request] { onStateChanged(request); });
    request->accept();
    m_downloads.append(download);
    emit changed();
}

QString PageDownloads::askedName() const {
    for (const Download &download : m_downloads) {
        if (download.target.isEmpty())
            return download.name;
    }
    return {};
}

QUrl PageDownloads::suggestedFile() const {
    const QString name = askedName();
    return name.isEmpty()
               ? QUrl()
               : QUrl::fromLocalFile(QDir(FileService::instance()._baseDir()).filePath(name));
}

void PageDownloads::saveTo(const QUrl &file) {
    for (Download &download : m_downloads) {
        if (!download.target.isEmpty())
            continue;
        download.target = file.toLocalFile();
        if (download.target.isEmpty()) {
            decline();
            return;
        }
        emit changed();
        if (download.request && download.request->isFinished())
            onStateChanged(download.request);
        return;
    }
}

void PageDownloads::decline() {
    for (const Download &download : std::as_const(m_downloads)) {
        if (!download.target.isEmpty())
            continue;
        QWebEngineDownloadRequest *request = download.request;
        if (request && !request->isFinished())
            request->cancel();
        QDir(download.folder).removeRecursively();
        forget(request);
        return;
    }
}

void PageDownloads::onStateChanged(QWebEngineDownloadRequest *request) {
    for (const Download &download : std::as_const(m_downloads)) {
        if (download.request != request)
            continue;
        if (request->state() == QWebEngineDownloadRequest::DownloadInterrupted ||
            request->state() == QWebEngineDownloadRequest::DownloadCancelled) {
            if (request->state() == QWebEngineDownloadRequest::DownloadInterrupted) {
                qDebug().noquote() << "Download interrupted: " + request->interruptReasonString();
                m_failedName = download.name;
            }
            QDir(download.folder).removeRecursively();
            forget(request);
        } else if (request->state() == QWebEngineDownloadRequest::DownloadCompleted &&
                   !download.target.isEmpty()) {
            finish(download);
        }
        return;
    }
}

// Moves the finished file to the chosen place (which the user agreed to replace).
void PageDownloads::finish(const Download &download) {
    const QString from = QDir(download.folder).filePath(download.name);
    QFile::remove(download.target);
    const bool moved = QFile::rename(from, download.target) ||
                       (QFile::copy(from, download.target) && QFile::remove(from));
    if (moved) {
        m_savedPath = download.target;
    } else {
        qWarning().noquote() << "Cannot save the download to " + download.target;
        m_failedName = download.name;
    }
    QDir(download.folder).removeRecursively();
    forget(download.request);
}

void PageDownloads::forget(QWebEngineDownloadRequest *request) {
    for (qsizetype i = 0; i < m_downloads.size(); ++i) {
        if (m_downloads[i].request == request) {
            m_downloads.removeAt(i);
            break;
        }
    }
    emit changed();
}
