/*
 * Tags windows with a kind and stores their geometry in the settings. A Keeper, made by keep(),
 * filters one window's events: moves and resizes restart its timer, while the timeout, a close and
 * the application's quit all lead to write(), which goes through save().
 */
#include "WindowFrames.h"

#include "Platform/Defaults/Defaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace WindowFrames {

const char* const kindProperty = "kivoraWindowKind";

void setKind(QWidget* w, const char* kind) { w->setProperty(kindProperty, QString::fromLatin1(kind)); }

void save(QWidget* w, const QString& name) { Defaults::shared().setValue(name, w->saveGeometry()); }

namespace {

// Watches one window; goes with it.
class Keeper : public QObject {
public:
    Keeper(QWidget* window, const QString& name) : QObject(window), m_window(window), m_name(name)
    {
        m_settle.setSingleShot(true);
        m_settle.setInterval(settleMs);
        connect(&m_settle, &QTimer::timeout, this, [this] { write(); });
        if (QCoreApplication* app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, [this] { write(); });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                // Moves and resizes made while the window is hidden, such as placing it before its
                // first show, do not start the timer.
                if (m_window->isVisible())
                    m_settle.start();
                break;
            case QEvent::Close: write(); break;
            default: break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void write()
    {
        // Stopped first, so a timeout still pending does not write the frame again after a close
        // or quit has done so.
        m_settle.stop();
        if (m_window->isVisible())
            save(m_window, m_name);
    }

    QWidget* m_window;
    QString m_name;
    QTimer m_settle;
};

} // namespace

void keep(QWidget* w, const QString& name) { new Keeper(w, name); }

} // namespace WindowFrames
