#pragma once

#include <QObject>
#include <QPointer>

class VideoPlayerProvider;

// The state of the video page: starts the route's video when the page is made, plays or
// removes the listed videos, and hands the picture to the mini frame when the page goes away
// while a video plays.
// Not final: QML derives from the types it creates.
class VideoPlayerView : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 fileId READ fileId WRITE setFileId NOTIFY idsChanged)
    Q_PROPERTY(qint64 folderId MEMBER m_folderId NOTIFY idsChanged)
public:
    // The shared video state comes from the service registry.
    explicit VideoPlayerView(QObject *parent = nullptr);
    ~VideoPlayerView() override;

    qint64 fileId() const { return m_fileId; }
    void setFileId(qint64 fileId);
    Q_INVOKABLE void start();
    Q_INVOKABLE void onTapItem(int index);
    Q_INVOKABLE void handleRemove(int index);

signals:
    void idsChanged();

private:
    QPointer<VideoPlayerProvider> _videoPlayerProvider;
    qint64 m_fileId = 0;
    qint64 m_folderId = 0;
};
