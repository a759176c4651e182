#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class DocModel;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class WindowManager;

// The menu bar: one set of actions shared by every window, a QMenuBar per
// window built from one table. Document commands act on the key document,
// read again when they run; their enabled states follow the key document
// and whether it has a file. Shortcuts work in every window of the
// application (tool and jobs windows too), except the text-editing ones,
// which belong to the focused field.
class MenuController : public QObject {
    Q_OBJECT
public:
    enum class Enable { always, keyDocument, savedKeyDocument };

    struct Item {
        Item() = default;
        Item(QString id, QString title, QList<QKeySequence> keys = {}, Enable enable = Enable::always,
             std::function<void()> run = {}, QString submenu = {})
            : id(std::move(id)), title(std::move(title)), keys(std::move(keys)), enable(enable), run(std::move(run)),
              submenu(std::move(submenu))
        {
        }

        QString id;    // stable name for tests ("file.save", ...)
        QString title; // empty: a separator
        QList<QKeySequence> keys;
        Enable enable = Enable::always;
        std::function<void()> run;
        QString submenu; // id of a submenu built on demand ("recent")
    };
    struct Menu {
        QString id;
        QString title;
        QList<Item> items;
    };

    explicit MenuController(WindowManager& windows, QObject* parent = nullptr);
    ~MenuController() override;

    // The menus in order, as built from the table.
    const QList<Menu>& menus() const { return m_menus; }
    // A menu bar for `window` (owned by the window).
    QMenuBar* menuBarFor(QWidget* window);
    // The shared action of an item; nullptr for separators and unknown ids.
    QAction* action(const QString& id) const;
    // The recent-documents submenu, rebuilt each time it is shown.
    void fillRecent(QMenu* menu);

    // Re-evaluates the enabled states.
    void refresh();

private:
    QList<Menu> table();
    DocModel* key() const;
    void watchKey();

    WindowManager& m_windows;
    QList<Menu> m_menus;
    QList<QAction*> m_actions;
    QList<QPair<QAction*, Enable>> m_enables;
    QPointer<DocModel> m_watched;
    QMetaObject::Connection m_urlConnection;
};
