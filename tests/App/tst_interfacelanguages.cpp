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
#include "Operations/Compress.h"
#include "Tools/Core/ToolWorks.h"
#include "Tools/Ui/FileList.h"
#include "Workbench/ToolKind.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Screens.h"
#include "support/Tools.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTest>

namespace {

using apptest::settle;

// Where the glyphs of `text`'s characters [from, from + length) begin, left
// to right, as a right-to-left line lays the whole text out.
double glyphsAt(const QString& text, qsizetype from, qsizetype length)
{
    // Measured in the application's font; the result is a position within this layout, so it is
    // only good for comparing places in the same text.
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    // Only one line is created, so the text has to fit in these 2000 pixels: what did not fit
    // would have no glyphs and no position.
    layout.createLine().setLineWidth(2000);
    layout.endLayout();
    // The range can come back as several glyph runs, so the smallest x over all of them is its
    // left edge. A range without glyphs leaves the 1e9 and so compares as far to the right.
    double x = 1e9;
    for (const QGlyphRun& run : layout.glyphRuns(int(from), int(length)))
        for (const QPointF& p : run.positions())
            x = std::min(x, p.x());
    return x;
}

// The columns of `image` in `area` holding ink (pixels well away from the
// background at the area's top-left corner).
QList<int> inkColumns(const QImage& image, const QRect& area)
{
    // The corner pixel must be bare background, as every other pixel is judged by its distance in
    // grey from it. The margin of 60 leaves out faint edges and tints.
    const QColor ground = image.pixelColor(area.topLeft());
    QList<int> out;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (std::abs(qGray(image.pixel(x, y)) - ground.lightness()) > 60) {
                // A column counts once, however many of its pixels hold ink, and the list comes
                // out in ascending order, which the search for the widest gap relies on.
                out << x;
                break;
            }
    return out;
}

// One of these letters marks a text as Turkish. A Turkish word without them, such as "Tamam",
// passes unnoticed, and German or French words with ö, ü or ç would match, so the test suits an
// English run only.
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
            // Pages of tabs that are not in front count as hidden here, so a window with tabs has
            // to be walked once for each tab.
            if (!w->isVisibleTo(top))
                continue;
            widget(w, name);
        }
        // A closed menu is a hidden widget and falls through the visibility filter above, so menus
        // are collected separately, whether open or not.
        for (QMenu* m : top->findChildren<QMenu*>())
            menu(m, name);
        if (auto* mw = qobject_cast<QMainWindow*>(top))
            if (QMenuBar* bar = mw->menuBar())
                for (QAction* a : bar->actions())
                    action(a, name + QStringLiteral(" menu bar"));
    }

private:
    // Menus already read, kept across all windows of one walk. The same menu can be reached as a
    // child widget, from the menu bar and through an action.
    QSet<const QMenu*> m_menus;

    void note(const QString& where, const QString& text)
    {
        // The language picker names each language in its own words.
        for (const AppLanguage::Entry& e : AppLanguage::all())
            if (text == e.name)
                return;
        // An empty text never matches, so callers pass on titles, tooltips and names without
        // checking whether they are set.
        if (text.contains(turkishLetters))
            found << where + QStringLiteral(": ") + text;
    }

    void widget(QWidget* w, const QString& name)
    {
        // Builds a label such as "document/QLabel#pages", or "document/QLabel" for a widget
        // without an object name, so that a finding can be traced to its widget.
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
        // All items are read, not just the current one, because the others show only in the popup.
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
        // An action without a tooltip of its own reports one made from its text. When the two are
        // equal an empty string is noted instead, so one text is not listed twice.
        note(where + QStringLiteral(" action tooltip"), a->toolTip() == a->text() ? QString() : a->toolTip());
        if (QMenu* m = a->menu())
            menu(m, where + QStringLiteral(" › ") + a->text());
    }

    void menu(QMenu* m, const QString& where)
    {
        if (m_menus.contains(m))
            return;
        // Entered before the items are followed: action() calls back into menu() for submenus, and
        // a menu that leads back to itself ends here.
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

    // The language is state of the whole process. Each test sets it before building its Fixture,
    // so that the windows are made with the new language already in place.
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

    // Runs after each test, also after one that a failed check ended early, so a language never
    // leaks into the next test.
    void cleanup() { useLanguage(QStringLiteral("tr")); }

    void englishRunShowsNoTurkish()
    {
        useLanguage(QStringLiteral("en"));
        Fixture f;
        TextWalk walk;
        f.wm->ensureHome();
        settle();
        walk.window(f.wm->home(), QStringLiteral("start"));

        QVERIFY(opening::open(*f.wm, {m_doc}));
        settle();
        DocWindow* doc = f.wm->documentWindows().first();
        doc->show();
        settle();
        walk.window(doc, QStringLiteral("document"));

        // Each tool opens as a window of its own with the file given by path. redactFind is left
        // out here and walked below as a sheet of the open document.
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
            // Dialogs closed earlier may still be children of the window, hence the visibility
            // check. Rejecting the sheet clears the way for the next kind.
            for (QDialog* sheet : doc->findChildren<QDialog*>())
                if (sheet->isVisible()) {
                    walk.window(sheet, QStringLiteral("sheet ") + ToolKinds::rawValue(kind));
                    sheet->reject();
                }
            settle();
        }
        // The job title is looked up by its Turkish source text. If the English translation were
        // missing, translate() would hand back that source and the walk would report it.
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
        QVERIFY2(walk.found.isEmpty(),
                 qPrintable(QString::number(walk.found.size()) + QStringLiteral(" Turkish texts:\n") +
                            walk.found.join(QLatin1Char('\n'))));
    }

    // In Arabic a size keeps its number before its Latin unit ("5 KB", not
    // "KB 5"), alone in a file list's row and inside the tools' sentences,
    // and two sizes keep their order in the sentence.
    void arabicSizesKeepTheirOrder()
    {
        useLanguage(QStringLiteral("ar"));
        PDFOps::CompressResult smaller;
        // The two sizes get different units, 1.2 MB and 800 KB, so that each number and each unit
        // can be found in the sentence on its own.
        smaller.before = 1'200'000;
        smaller.after = 800'000;
        const QString shrunk = ToolWorks::compressText(smaller);
        const qsizetype mb = shrunk.indexOf(QLatin1String("MB")), kb = shrunk.indexOf(QLatin1String("KB"));
        // The numbers are written the way the current locale writes them, so the search works
        // whichever digits it uses.
        const QString oneTwo = QLocale().toString(1.2, 'f', 1), eightHundred = QLocale().toString(800);
        const qsizetype before = shrunk.indexOf(oneTwo), after = shrunk.indexOf(eightHundred);
        QVERIFY2(mb > 0 && kb > 0 && before >= 0 && after >= 0, qPrintable(shrunk));
        // indexOf gives places in reading order, while glyphsAt gives places on the line. A
        // smaller x for the number means it is drawn to the left of its unit.
        QVERIFY2(glyphsAt(shrunk, before, 3) < glyphsAt(shrunk, mb, 2), qPrintable(shrunk));
        QVERIFY2(glyphsAt(shrunk, after, 3) < glyphsAt(shrunk, kb, 2), qPrintable(shrunk));
        // Read from the right: the size before, then the size after.
        QVERIFY2(glyphsAt(shrunk, before, 3) > glyphsAt(shrunk, kb, 2), qPrintable(shrunk));
        PDFOps::CompressResult kept;
        kept.before = 16'000;
        kept.keptOriginal = true;
        const QString already = ToolWorks::compressText(kept);
        const qsizetype number = already.indexOf(QLocale().toString(16)), unit = already.indexOf(QLatin1String("KB"));
        QVERIFY2(number >= 0 && unit > 0, qPrintable(already));
        QVERIFY2(glyphsAt(already, number, 2) < glyphsAt(already, unit, 2), qPrintable(already));

        // A file of 5 000 bytes in the compress window's list: at the row's
        // left end, the narrow "5" comes before the wider "KB".
        QByteArray bytes = tools::readFile(m_doc);
        QVERIFY(bytes.size() < 4900);
        // Pads the file to exactly 5000 bytes with a PDF comment: a source of 900 bytes gets 2 for
        // the line break and percent sign, 4097 times x and 1 closing line break. The check above
        // keeps the repeat count positive.
        bytes += "\n%" + QByteArray(4997 - bytes.size(), 'x') + "\n";
        const QString five = m_dir.filePath(QStringLiteral("bes.pdf"));
        QVERIFY(tools::writeFile(five, bytes));
        QCOMPARE(QFileInfo(five).size(), 5000);
        Fixture f;
        f.wm->showTool(ToolKind::compress, nullptr, {five});
        settle();
        auto* list = f.wm->auxWindows().last()->findChild<FileList*>();
        QVERIFY(list && list->count() == 1);
        // The picture is only meaningful in a mirrored list, where the size stands at the left end
        // of the row.
        QCOMPARE(list->layoutDirection(), Qt::RightToLeft);
        const QImage shot = list->viewport()->grab().toImage();
        const QRect row = list->visualItemRect(list->item(0));
        // Just the left third is searched, to keep to the size, and two pixels are cut off above
        // and below to keep the row's edges out.
        const QList<int> ink = inkColumns(shot, QRect(row.left(), row.top() + 2, row.width() / 3, row.height() - 4));
        // Split at the widest gap: the blank between number and unit.
        QVERIFY(ink.size() > 4);
        // Index of the first column right of the gap. For ink at 10 to 12 and 18 to 30 the widest
        // step is 6, so split becomes 3, the left group measures 3 pixels and the right one 13. In
        // "KB 5" the wider group would come first.
        qsizetype split = 1;
        for (qsizetype i = 1; i < ink.size(); ++i)
            if (ink[i] - ink[i - 1] > ink[split] - ink[split - 1])
                split = i;
        const int first = ink[split - 1] - ink.first() + 1, second = ink.last() - ink[split] + 1;
        QVERIFY2(first < second, qPrintable(QStringLiteral("%1 px, then %2 px").arg(first).arg(second)));
        screens::save(f.wm->auxWindows().last(), QStringLiteral("language-ar-compress-size"));
    }

    void screensInEveryLanguage()
    {
        if (!screens::enabled())
            QSKIP("KIVORA_SCREENS=1 writes the review pictures");
        for (const AppLanguage::Entry& lang : AppLanguage::all()) {
            useLanguage(lang.code);
            // Built anew in each round, after the language is set, and destroyed at the end of the
            // round before the next language is installed.
            Fixture f;
            f.wm->ensureHome();
            settle();
            screens::save(f.wm->home(), QStringLiteral("language-%1-start").arg(lang.code));
            f.wm->showTool(ToolKind::compress, nullptr, {m_doc});
            settle();
            screens::save(f.wm->auxWindows().last(), QStringLiteral("language-%1-compress").arg(lang.code));
            QVERIFY(opening::open(*f.wm, {m_doc}));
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
