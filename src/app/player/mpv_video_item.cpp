#include "player/mpv_video_item.h"

#include "player/mpv_player.h"
#include "player/window_video_output.h"

#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

#include <memory>

namespace {

// The view's node. It lives on the render thread; its framebuffer object is made, drawn into
// and deleted there, with the window's OpenGL context current.
class VideoNode final : public QObject, public QSGSimpleTextureNode {
public:
    explicit VideoNode(QQuickWindow *window) : m_window(window) {
        setOwnsTexture(true);
        setFiltering(QSGTexture::Linear);
        connect(window, &QQuickWindow::beforeRendering, this, &VideoNode::draw,
                Qt::DirectConnection);
    }

    // While the GUI thread waits: takes the view's state and asks for a new picture.
    void synchronize(WindowVideoOutput *output, MpvPlayer *player, const QSizeF &size) {
        m_output = output;
        if (m_output)
            m_output->setPlayer(player);
        const QSize pixels = (size * m_window->effectiveDevicePixelRatio()).toSize();
        if (!m_fbo || m_fbo->size() != pixels) {
            auto fbo = std::make_unique<QOpenGLFramebufferObject>(pixels);
            // The node owns its texture: setting the new one deletes the old wrapper.
            setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(
                fbo->texture(), m_window, pixels, QQuickWindow::TextureIsOpaque));
            m_fbo = std::move(fbo);
        }
        setRect(0, 0, size.width(), size.height());
        m_drawPending = true;
    }

private:
    void draw() {
        if (!m_drawPending || !m_fbo)
            return;
        m_drawPending = false;
        m_window->beginExternalCommands();
        QQuickOpenGLUtils::resetOpenGLState();
        if (m_output)
            m_output->render(m_fbo->handle(), m_fbo->size(), false);
        QQuickOpenGLUtils::resetOpenGLState();
        m_window->endExternalCommands();
        // No markDirty here: the texture is the same object, and a change of the scene graph
        // outside the synchronisation would make Qt Quick draw the whole window once more.
    }

    QQuickWindow *m_window;
    WindowVideoOutput *m_output = nullptr;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    bool m_drawPending = false;
};

} // namespace

MpvVideoItem::MpvVideoItem(QQuickItem *parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

MpvVideoItem::~MpvVideoItem() {
    if (m_output)
        m_output->removeView(this);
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

QSGNode *MpvVideoItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    // Only an OpenGL scene graph can show the picture (Qt Quick's software one draws nothing).
    const QSGRendererInterface *renderer = window() ? window()->rendererInterface() : nullptr;
    if (width() <= 0 || height() <= 0 || !renderer ||
        renderer->graphicsApi() != QSGRendererInterface::OpenGL) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<VideoNode *>(old);
    if (!node)
        node = new VideoNode(window());
    node->synchronize(m_output.data(), m_player.data(), size());
    return node;
}

void MpvVideoItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void MpvVideoItem::itemChange(ItemChange change, const ItemChangeData &value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        attachToWindow(value.window);
    else if (change == ItemVisibleHasChanged && value.boolValue)
        update(); // the picture may have moved on while hidden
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
