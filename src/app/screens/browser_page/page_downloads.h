#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQuickWebEngineProfile;
class QWebEngineDownloadRequest;

// Files that a web page offers for download (a link to a document, an attachment). The web
// engine drops a download that is not accepted while it announces it, so each one starts at
// once into a private folder while the user is asked where to save it; it is moved there when
// both are done, and removed when the user declines. One question at a time.
class PageDownloads final : public QObject {
    Q_OBJECT
    // The name of the file whose place is being asked for; "" when nothing is asked.
    Q_PROPERTY(QString askedName READ askedName NOTIFY changed)
    // Where the question starts: the name in the download folder.
    Q_PROPERTY(QUrl suggestedFile READ suggestedFile NOTIFY changed)
    // The last file saved, and the last one that could not be.
    Q_PROPERTY(QString savedPath READ savedPath NOTIFY changed)
    Q_PROPERTY(QString failedName READ failedName NOTIFY changed)
public:
    using QObject::QObject;
    ~PageDownloads() override;

    void watch(QQuickWebEngineProfile *profile);
    void onDownloadRequested(QWebEngineDownloadRequest *request);

    QString askedName() const;
    QUrl suggestedFile() const;
    QString savedPath() const { return m_savedPath; }
    QString failedName() const { return m_failedName; }

    // The user's answer to the question on screen.
    Q_INVOKABLE void saveTo(const QUrl &file);
    Q_INVOKABLE void decline();

signals:
    void changed();

private:
    struct Download {
        QPointer<QWebEngineDownloadRequest> request;
        QString name;
        QString folder; // private, removed at the end
        QString target; // "" while not chosen
    };
    void onStateChanged(QWebEngineDownloadRequest *request);
    void finish(const Download &download);
    void forget(QWebEngineDownloadRequest *request);

    QList<Download> m_downloads; // in the order they were asked for
    QString m_savedPath;
    QString m_failedName;
};
