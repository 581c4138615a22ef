#pragma once

#include <QPointer>
#include <QQuickFramebufferObject>

class MpvPlayer;
class WindowVideoOutput;

// A view of the video player's picture (the video page and the mini frame). It draws through
// its window's shared render context and holds nothing of mpv itself, so views come and go
// while the video plays on.
// Not final: QML derives from the types it creates.
class MpvVideoItem : public QQuickFramebufferObject {
    Q_OBJECT
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(quint64 framesDrawn READ framesDrawn NOTIFY framesDrawnChanged)
public:
    explicit MpvVideoItem(QQuickItem *parent = nullptr);
    ~MpvVideoItem() override;

    Renderer *createRenderer() const override;
    QObject *player() const;
    void setPlayer(QObject *player);
    // Frames with a new picture drawn in this view's window.
    quint64 framesDrawn() const;

signals:
    void playerChanged();
    void framesDrawnChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    friend class MpvVideoRenderer;
    void attachToWindow(QQuickWindow *window);
    QPointer<MpvPlayer> m_player;
    QPointer<WindowVideoOutput> m_output;
};
