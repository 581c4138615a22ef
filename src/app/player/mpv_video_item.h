#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class MpvPlayer;
class WindowVideoOutput;

// A view of the video player's picture (the video page and the mini frame). mpv draws into a
// framebuffer object of the view's size through its window's shared render context, just
// before Qt Quick draws the frame, and the view shows it as a texture. It holds nothing of mpv
// itself, so views come and go while the video plays on.
//
// (A QQuickFramebufferObject asks for a second frame after every one it draws in; with a video
// that doubles the work of drawing the window.)
//
// Not final: QML derives from the types it creates.
class MpvVideoItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(MpvVideo)
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(quint64 framesDrawn READ framesDrawn NOTIFY framesDrawnChanged)
public:
    explicit MpvVideoItem(QQuickItem *parent = nullptr);
    ~MpvVideoItem() override;

    QObject *player() const;
    void setPlayer(QObject *player);
    // Frames with a new picture drawn in this view's window.
    quint64 framesDrawn() const;

signals:
    void playerChanged();
    void framesDrawnChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void attachToWindow(QQuickWindow *window);
    QPointer<MpvPlayer> m_player;
    QPointer<WindowVideoOutput> m_output;
};
