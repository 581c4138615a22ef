#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class LibraryMenus;
class VideoPlayerProvider;

// The state of the video page: starts the route's video when the page is made, plays or
// removes the listed videos, and hands the picture to the mini frame when the page goes away
// while a video plays.
// Not final: QML derives from the types it creates.
class VideoPlayerView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 fileId READ fileId WRITE setFileId NOTIFY idsChanged)
    Q_PROPERTY(qint64 folderId MEMBER m_folderId NOTIFY idsChanged)
    // Where a remove is told, with its Undo (the file menus' LibraryMenus).
    Q_PROPERTY(LibraryMenus *menus MEMBER m_menus NOTIFY menusChanged)
    Q_MOC_INCLUDE("screens/explorer_page/library_menus.h")
public:
    // The shared video state comes from the service registry.
    explicit VideoPlayerView(QObject *parent = nullptr);
    ~VideoPlayerView() override;

    qint64 fileId() const { return m_fileId; }
    void setFileId(qint64 fileId);
    Q_INVOKABLE void start();
    Q_INVOKABLE void onTapItem(int index);
    // Removes the listed video at that position by the library's delete rules. `noteShown`:
    // the delete dialog said that its file stays on disk.
    Q_INVOKABLE void handleRemove(int index, bool noteShown = false);

signals:
    void idsChanged();
    void menusChanged();

private:
    QPointer<VideoPlayerProvider> _videoPlayerProvider;
    LibraryMenus *m_menus = nullptr; // lives as long as the application
    qint64 m_fileId = 0;
    qint64 m_folderId = 0;
};
