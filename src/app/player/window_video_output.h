#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <atomic>

class MpvPlayer;
class QQuickItem;
class QQuickWindow;
struct MpvApi;
struct mpv_handle;
struct mpv_render_context;

// The mpv render context of one window, shared by every video view in it. It lives as long as
// the window, outside the views: the video page and the mini frame hand the picture to each
// other without freeing it (freeing it while a file plays turns the video off for good). It is
// freed when the window's scene graph goes away and before its player ends.
//
// The render context is made, used and freed on the window's render thread with the window's
// OpenGL context current; the views are told of new frames on the GUI thread.
class WindowVideoOutput final : public QObject {
    Q_OBJECT
public:
    // The window's output, made at the first view.
    static WindowVideoOutput *of(QQuickWindow *window);

    // GUI thread: the views to redraw when mpv has a new frame.
    void addView(QQuickItem *view);
    void removeView(QQuickItem *view);

    // Render thread, while the GUI thread waits (a view's synchronisation).
    void setPlayer(MpvPlayer *player);
    // Render thread: draws the current frame into the framebuffer object `fbo`.
    void render(unsigned int fbo, QSize size, bool flipY);

    // Frames with a new picture drawn so far (tests, benchmarks).
    quint64 videoFramesDrawn() const { return m_framesDrawn; }
    bool hasRenderContext() const;

signals:
    void videoFrameDrawn();

private:
    explicit WindowVideoOutput(QQuickWindow *window);
    bool makeContext();       // render thread
    void freeContext();       // render thread, OpenGL context current
    bool freeFromGuiThread(); // GUI thread: a render job, waited for
    void onUpdate();          // GUI thread

    QQuickWindow *m_window;
    QList<QPointer<QQuickItem>> m_views;
    mutable QMutex m_mutex;
    MpvPlayer *m_player = nullptr; // whose handle the context belongs to
    const MpvApi *m_api = nullptr;
    mpv_handle *m_handle = nullptr;
    mpv_render_context *m_context = nullptr;
    int m_releaseId = 0;
    bool m_contextFailed = false;
    std::atomic<quint64> m_framesDrawn{0};
};
