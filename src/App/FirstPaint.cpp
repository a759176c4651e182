#include "FirstPaint.h"

#include "Document/Canvas/PageCanvas.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace FirstPaint {

namespace {

// Waits for the windows and page views it was given; runs the work once
// (from the event loop, after the paint that completed the picture has
// reached the screen) and goes.
class Waiter : public QObject {
public:
    Waiter(QObject* context, std::function<void()> work) : QObject(context), m_work(std::move(work)) {}

    void watch(QWindow* window)
    {
        m_windows.insert(window);
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this, window] {
            m_windows.remove(window);
            check();
        });
    }

    void watch(PageCanvas* canvas)
    {
        m_canvases.insert(canvas);
        connect(canvas, &PageCanvas::pagesDrawn, this, [this, canvas] {
            m_canvases.remove(canvas);
            check();
        });
        connect(canvas, &QObject::destroyed, this, [this, canvas] {
            m_canvases.remove(canvas);
            check();
        });
    }

    void start(int limitMs)
    {
        QTimer::singleShot(limitMs, this, [this] { finish(); });
        check();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            auto* window = static_cast<QWindow*>(object);
            // Checked after the window has handled its exposure: widgets
            // paint and flush while handling it.
            QMetaObject::invokeMethod(
                this,
                [this, window = QPointer<QWindow>(window)] {
                    if (!window || window->isExposed()) {
                        m_windows.remove(window.data());
                        check();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void check()
    {
        if (m_windows.isEmpty() && m_canvases.isEmpty())
            finish();
    }

    void finish()
    {
        if (m_done)
            return;
        m_done = true;
        for (QWindow* w : std::as_const(m_windows))
            w->removeEventFilter(this);
        // After the events queued by the paint (the flush to the screen).
        QTimer::singleShot(0, this, [this] {
            const auto work = std::move(m_work);
            deleteLater();
            if (work)
                work();
        });
    }

    std::function<void()> m_work;
    QSet<QWindow*> m_windows;
    QSet<PageCanvas*> m_canvases;
    bool m_done = false;
};

bool onScreen(const QWidget* w)
{
    // Tooltips and menus are no windows to wait for (the type is compared
    // whole: its bits overlap).
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && w->isWindow() && type != Qt::ToolTip && type != Qt::Popup;
}

} // namespace

void then(QObject* context, std::function<void()> work, int limitMs)
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (onScreen(w))
            shown.append(w);
    if (shown.isEmpty()) {
        if (work)
            work();
        return;
    }
    auto* waiter = new Waiter(context, std::move(work));
    for (QWidget* w : std::as_const(shown)) {
        if (QWindow* window = w->windowHandle(); window && !window->isExposed())
            waiter->watch(window);
        for (PageCanvas* canvas : w->findChildren<PageCanvas*>())
            if (canvas->isVisible())
                waiter->watch(canvas);
    }
    waiter->start(limitMs);
}

} // namespace FirstPaint
