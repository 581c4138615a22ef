#pragma once

#include <QObject>
#include <QString>

class StorageService;

// The download side's shared, observable state: the link typed into the library page's link
// field (kept here so it survives the page) and the installed tool versions.
class DownloadProvider final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString linkText READ linkText WRITE setLinkText NOTIFY changed)
public:
    explicit DownloadProvider(StorageService *settings, QObject *parent = nullptr);

    QString linkText() const { return m_linkText; }
    void setLinkText(const QString &text);

    // Stores the tool versions the update service reported and tells the watchers.
    void updateAppVersion(const QString &ffmpegVersion, const QString &ytdlpVersion);

signals:
    void changed();

private:
    StorageService *m_settings;
    QString m_linkText;
};
