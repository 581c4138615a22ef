#include "player/window_video_output.h"

#include "player/mpv_player.h"
#include "utils/log_categories.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>
#include <QSemaphore>

namespace {

void *procAddress(void *, const char *name) {
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(name)) : nullptr;
}

// Runs a function on the render thread and tells the waiting GUI thread whether it ran.
struct JobState {
    QSemaphore done;
    std::atomic_bool ran{false};
};

class WaitedJob final : public QRunnable {
public:
    WaitedJob(std::function<void()> work, std::shared_ptr<JobState> state)
        : m_work(std::move(work)), m_state(std::move(state)) {}
    ~WaitedJob() override { m_state->done.release(); } // also when Qt drops the job unrun
    void run() override {
        m_work();
        m_state->ran = true;
    }

private:
    std::function<void()> m_work;
    std::shared_ptr<JobState> m_state;
};

} // namespace

WindowVideoOutput *WindowVideoOutput::of(QQuickWindow *window) {
    if (!window)
        return nullptr;
    if (auto *output =
            window->findChild<WindowVideoOutput *>(QString(), Qt::FindDirectChildrenOnly))
        return output;
    return new WindowVideoOutput(window);
}

WindowVideoOutput::WindowVideoOutput(QQuickWindow *window) : QObject(window), m_window(window) {
    // Emitted on the render thread with the OpenGL context current, before Qt's resources go.
    connect(window, &QQuickWindow::sceneGraphInvalidated, this, &WindowVideoOutput::freeContext,
            Qt::DirectConnection);
}

void WindowVideoOutput::addView(QQuickItem *view) {
    m_views.removeAll(nullptr);
    if (!m_views.contains(view))
        m_views.append(view);
}

void WindowVideoOutput::removeView(QQuickItem *view) {
    m_views.removeAll(view);
    m_views.removeAll(nullptr);
}

bool WindowVideoOutput::hasRenderContext() const {
    QMutexLocker lock(&m_mutex);
    return m_context;
}

void WindowVideoOutput::setPlayer(MpvPlayer *player) {
    QMutexLocker lock(&m_mutex);
    if (player == m_player)
        return;
    if (m_context) {
        lock.unlock();
        freeContext(); // another player: the context belonged to the old one
        lock.relock();
    }
    m_player = player;
    m_api = player ? &player->api() : nullptr;
    m_handle = player ? player->handle() : nullptr;
    m_contextFailed = false;
}

bool WindowVideoOutput::makeContext() {
    // Called with m_mutex held.
    mpv_opengl_init_params glInit{&procAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (const int error = m_api->render_context_create(&m_context, m_handle, params); error < 0) {
        qCWarning(lcPlayer) << "No video output:" << m_api->error_string(error);
        m_context = nullptr;
        m_contextFailed = true;
        return false;
    }
    m_api->render_context_set_update_callback(
        m_context,
        [](void *self) {
            // mpv's thread: only a queued call, never a call into mpv.
            QMetaObject::invokeMethod(static_cast<WindowVideoOutput *>(self),
                                      &WindowVideoOutput::onUpdate, Qt::QueuedConnection);
        },
        this);
    MpvPlayer *player = m_player;
    m_releaseId = player->addVideoOutput([this] { return freeFromGuiThread(); });
    // The player's files wait for this before they start.
    QMetaObject::invokeMethod(
        player, [player] { player->setVideoOutputReady(true); }, Qt::QueuedConnection);
    return true;
}

void WindowVideoOutput::render(unsigned int fbo, QSize size, bool flipY) {
    QMutexLocker lock(&m_mutex);
    if (!m_context && m_handle && !m_contextFailed)
        makeContext();
    if (!m_context) {
        QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    mpv_render_frame_info info{};
    const bool newPicture =
        m_api->render_context_get_info(m_context, {MPV_RENDER_PARAM_NEXT_FRAME_INFO, &info}) >= 0 &&
        (info.flags & MPV_RENDER_FRAME_INFO_PRESENT) &&
        !(info.flags & MPV_RENDER_FRAME_INFO_REDRAW);
    mpv_opengl_fbo target{int(fbo), size.width(), size.height(), 0};
    int flip = flipY ? 1 : 0;
    int block = 0; // never wait for the frame's display time here
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &target},
        {MPV_RENDER_PARAM_FLIP_Y, &flip},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    m_api->render_context_render(m_context, params);
    if (newPicture) {
        ++m_framesDrawn;
        QMetaObject::invokeMethod(this, &WindowVideoOutput::videoFrameDrawn, Qt::QueuedConnection);
    }
}

void WindowVideoOutput::freeContext() {
    QMutexLocker lock(&m_mutex);
    if (!m_context)
        return;
    m_api->render_context_free(m_context);
    m_context = nullptr;
    if (MpvPlayer *player = m_player) {
        player->removeVideoOutput(m_releaseId);
        QMetaObject::invokeMethod(
            player, [player] { player->setVideoOutputReady(false); }, Qt::QueuedConnection);
    }
}

bool WindowVideoOutput::freeFromGuiThread() {
    // The player is ending: its context goes now, on the render thread, and no other is made.
    auto state = std::make_shared<JobState>();
    m_window->scheduleRenderJob(new WaitedJob(
                                    [this] {
                                        QMutexLocker lock(&m_mutex);
                                        if (m_context)
                                            m_api->render_context_free(m_context);
                                        m_context = nullptr;
                                        m_player = nullptr;
                                        m_api = nullptr;
                                        m_handle = nullptr;
                                    },
                                    state),
                                QQuickWindow::NoStage);
    const bool ran = state->done.tryAcquire(1, 5000) && state->ran;
    if (!ran) {
        // The context stays until the scene graph goes; the player object is gone by then.
        QMutexLocker lock(&m_mutex);
        m_player = nullptr;
        m_handle = nullptr;
    }
    return ran;
}

void WindowVideoOutput::onUpdate() {
    // A hidden view (the mini frame while the page shows) is not drawn into at all.
    for (const QPointer<QQuickItem> &view : std::as_const(m_views)) {
        if (view && view->isVisible())
            view->update();
    }
}
