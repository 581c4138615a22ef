#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QEventLoop;
class WebPart;

// Files that a web page offers for download (a link to a document, an attachment). Nothing is
// fetched before the user chose where the file goes: the web engine takes a download only
// while it announces it, so the question is asked then and the engine waits for the answer.
// The file is written under a hidden name beside the chosen one and renamed over it when it is
// complete (PartialSave), so a file it replaces is never lost to a failed or cut-short save.
// One question at a time: a file offered while one is open is not saved. The engine's download
// requests (QWebEngineDownloadRequest) are read and driven through their properties and slots:
// this side of the program is not linked with the web engine.
// Not final: QML\'s declaration of the type derives from it.
class PageDownloads : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by BrowserController")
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

    void watch(WebPart *web, QObject *profile);
    // Asks where to save the file and returns once the user answered; only then is the
    // download accepted, or dropped.
    void onDownloadRequested(QObject *request);

    QString askedName() const { return m_askedName; }
    QUrl suggestedFile() const;
    QString savedPath() const { return m_savedPath; }
    QString failedName() const { return m_failedName; }

    // The user's answer to the question on screen.
    Q_INVOKABLE void saveTo(const QUrl &file);
    Q_INVOKABLE void decline();

    // At start: removes what saves of earlier runs left unfinished.
    static void removeLeftovers();

signals:
    void changed();

private:
    struct Save {
        quint32 id; // the engine's, kept when it announces the download again
        QPointer<QObject> request;
        QString name;
        QString partial; // written by the engine, renamed to `target` when complete
        QString target;
    };
    QString ask(const QString &name);
    void start(const Save &save);
    void onStateChanged(QObject *request);
    void abandoned(QObject *request);
    void fail(const QString &name);

    QList<Save> m_saves;
    QSet<quint32> m_givenUp; // downloads the engine may still take up again
    WebPart *m_web = nullptr;
    QObject *m_asking = nullptr;      // the request the open question is about
    QEventLoop *m_question = nullptr; // runs while the question is open
    QString m_askedName;
    QString m_answer;
    bool m_answered = false;
    QString m_savedPath;
    QString m_failedName;
};
