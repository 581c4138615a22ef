#include "player/mpv_video_item.h"

#include "player/mpv_player.h"
#include "player/window_video_output.h"

#include <QOpenGLFramebufferObject>
#include <QQuickWindow>

// Lives on the render thread; it reads the view only while the GUI thread waits.
class MpvVideoRenderer final : public QQuickFramebufferObject::Renderer {
public:
    void synchronize(QQuickFramebufferObject *item) override {
        auto *view = static_cast<MpvVideoItem *>(item);
        m_output = view->m_output.data();
        if (m_output)
            m_output->setPlayer(view->m_player.data());
    }
    void render() override {
        if (m_output)
            m_output->render(framebufferObject()->handle(), framebufferObject()->size(), false);
    }

private:
    WindowVideoOutput *m_output = nullptr;
};

MpvVideoItem::MpvVideoItem(QQuickItem *parent) : QQuickFramebufferObject(parent) {}

MpvVideoItem::~MpvVideoItem() {
    if (m_output)
        m_output->removeView(this);
}

QQuickFramebufferObject::Renderer *MpvVideoItem::createRenderer() const {
    return new MpvVideoRenderer;
}

QObject *MpvVideoItem::player() const {
    return m_player.data();
}

void MpvVideoItem::setPlayer(QObject *player) {
    auto *mpv = qobject_cast<MpvPlayer *>(player);
    if (mpv == m_player)
        return;
    m_player = mpv;
    emit playerChanged();
    update();
}

quint64 MpvVideoItem::framesDrawn() const {
    return m_output ? m_output->videoFramesDrawn() : 0;
}

void MpvVideoItem::itemChange(ItemChange change, const ItemChangeData &value) {
    QQuickFramebufferObject::itemChange(change, value);
    if (change == ItemSceneChange)
        attachToWindow(value.window);
}

void MpvVideoItem::attachToWindow(QQuickWindow *window) {
    if (m_output) {
        m_output->removeView(this);
        disconnect(m_output, nullptr, this, nullptr);
    }
    m_output = WindowVideoOutput::of(window);
    if (m_output) {
        m_output->addView(this);
        connect(m_output, &WindowVideoOutput::videoFrameDrawn, this,
                &MpvVideoItem::framesDrawnChanged);
    }
    update();
}
