// The interface in its eight languages: an English run shows no Turkish
// text in any window, menu or tooltip, and with KIVORA_SCREENS=1 the start
// window, a document window and the compress tool are pictured in each
// language for review.

#include "AppTestSupport.h"

#include "App/AppLanguage.h"
#include "App/Menus.h"
#include "App/SettingsView.h"
#include "App/Translations.h"
#include "App/WindowManager.h"
#include "Document/DocModel.h"
#include "Tools/Core/ToolWorks.h"
#include "Workbench/ToolKind.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

using apptest::settle;

const QRegularExpression turkishLetters(QStringLiteral("[çğıİöşüÇĞÖŞÜ]"));

using Fixture = apptest::WindowsWithMenus;

// Every text a user can read in `window`: its title, the visible widgets'
// texts, tooltips and accessible names, and its menus (also the ones not
// open now), each as "where: text".
class TextWalk {
public:
    QStringList found;

    void window(QWidget* top, const QString& name)
    {
        note(name + QStringLiteral(" title"), top->windowTitle());
        widget(top, name);
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(top))
                continue;
            widget(w, name);
        }
        for (QMenu* m : top->findChildren<QMenu*>())
            menu(m, name);
        if (auto* mw = qobject_cast<QMainWindow*>(top))
            if (QMenuBar* bar = mw->menuBar())
                for (QAction* a : bar->actions())
                    action(a, name + QStringLiteral(" menu bar"));
    }

private:
    QSet<const QMenu*> m_menus;

    void note(const QString& where, const QString& text)
    {
        // The language picker names each language in its own words.
        for (const AppLanguage::Entry& e : AppLanguage::all())
            if (text == e.name)
                return;
        if (text.contains(turkishLetters))
            found << where + QStringLiteral(": ") + text;
    }

    void widget(QWidget* w, const QString& name)
    {
        const QString where = name + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className()) +
                              (w->objectName().isEmpty() ? QString() : QLatin1Char('#') + w->objectName());
        note(where + QStringLiteral(" tooltip"), w->toolTip());
        note(where + QStringLiteral(" name"), w->accessibleName());
        if (auto* l = qobject_cast<QLabel*>(w))
            note(where, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            note(where, b->text());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            note(where + QStringLiteral(" placeholder"), e->placeholderText());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            note(where, g->title());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                note(where + QStringLiteral(" item"), c->itemText(i));
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                note(where + QStringLiteral(" tab"), t->tabText(i));
        for (QAction* a : w->actions())
            action(a, where);
    }

    void action(QAction* a, const QString& where)
    {
        note(where + QStringLiteral(" action"), a->text());
        note(where + QStringLiteral(" action tooltip"), a->toolTip() == a->text() ? QString() : a->toolTip());
        if (QMenu* m = a->menu())
            menu(m, where + QStringLiteral(" › ") + a->text());
    }

    void menu(QMenu* m, const QString& where)
    {
        if (m_menus.contains(m))
            return;
        m_menus.insert(m);
        // Menus filled when they open get their items now.
        emit m->aboutToShow();
        note(where + QStringLiteral(" menu"), m->title());
        for (QAction* a : m->actions())
            action(a, where);
    }
};

} // namespace

class TestInterfaceLanguages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_doc;

    void useLanguage(const QString& code)
    {
        AppLanguage::startIn(code);
        Translations::install(code);
    }

private slots:
    void initTestCase()
    {
        m_doc = fixtures::write(fixtures::labelled({"A", "B", "C"}), m_dir.filePath(QStringLiteral("report.pdf")));
    }

    void cleanup() { useLanguage(QStringLiteral("tr")); }

    void englishRunShowsNoTurkish()
    {
        useLanguage(QStringLiteral("en"));
        Fixture f;
        TextWalk walk;
        f.wm->ensureHome();
        settle();
        walk.window(f.wm->home(), QStringLiteral("start"));

        f.wm->open({m_doc});
        settle();
        DocWindow* doc = f.wm->documentWindows().first();
        doc->show();
        settle();
        walk.window(doc, QStringLiteral("document"));

        for (ToolKind kind : ToolKinds::allCases()) {
            if (kind == ToolKind::redactFind)
                continue;
            f.wm->showTool(kind, nullptr, {m_doc});
            settle();
            walk.window(f.wm->auxWindows().last(), QStringLiteral("tool ") + ToolKinds::rawValue(kind));
        }
        // The tools that work on the open document come as sheets.
        for (ToolKind kind : {ToolKind::split, ToolKind::redactFind, ToolKind::watermark}) {
            f.wm->showTool(kind, doc->model(), {});
            settle();
            for (QDialog* sheet : doc->findChildren<QDialog*>())
                if (sheet->isVisible()) {
                    walk.window(sheet, QStringLiteral("sheet ") + ToolKinds::rawValue(kind));
                    sheet->reject();
                }
            settle();
        }
        f.wm->showJobs(QCoreApplication::translate("QuickActions", "Sıkıştırılıyor"), {m_doc},
                       ToolWorks::compress(std::nullopt, PDFOps::CompressLevel::balanced, false));
        settle();
        walk.window(f.wm->auxWindows().last(), QStringLiteral("jobs"));
        f.wm->showSignaturePad(nullptr);
        settle();
        walk.window(f.wm->auxWindows().last(), QStringLiteral("signatures"));
        // The settings window, each of its tabs in turn.
        SettingsView* settings = SettingsView::showWindow();
        for (int i = 0; i < settings->tabs()->count(); ++i) {
            settings->tabs()->setCurrentIndex(i);
            settle();
            walk.window(settings, QStringLiteral("settings tab %1").arg(i));
        }
        settings->close();
        settle();

        walk.found.removeDuplicates();
        QVERIFY2(walk.found.isEmpty(), qPrintable(QString::number(walk.found.size()) + QStringLiteral(" Turkish texts:\n") +
                                                  walk.found.join(QLatin1Char('\n'))));
    }

    void screensInEveryLanguage()
    {
        if (!screens::enabled())
            QSKIP("KIVORA_SCREENS=1 writes the review pictures");
        for (const AppLanguage::Entry& lang : AppLanguage::all()) {
            useLanguage(lang.code);
            Fixture f;
            f.wm->ensureHome();
            settle();
            screens::save(f.wm->home(), QStringLiteral("language-%1-start").arg(lang.code));
            f.wm->showTool(ToolKind::compress, nullptr, {m_doc});
            settle();
            screens::save(f.wm->auxWindows().last(), QStringLiteral("language-%1-compress").arg(lang.code));
            f.wm->open({m_doc});
            settle();
            DocWindow* doc = f.wm->documentWindows().first();
            settle();
            screens::save(doc, QStringLiteral("language-%1-document").arg(lang.code));
            SettingsView* settings = SettingsView::showWindow();
            settle();
            screens::save(settings, QStringLiteral("language-%1-settings").arg(lang.code));
            settings->tabs()->setCurrentIndex(1);
            settle();
            screens::save(settings, QStringLiteral("language-%1-settings-updates").arg(lang.code));
            settings->close();
            settle();
        }
    }
};

KIVORA_TEST_MAIN(TestInterfaceLanguages)
#include "tst_interfacelanguages.moc"
