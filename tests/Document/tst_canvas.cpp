// The page canvas offscreen in a fixed 800x600 view: where pages and their
// points land (every rotation, offset boxes), drawing off the GUI thread,
// the tool gestures with hand-built mouse events (the button held), text
// selection, links and form filling, keys; pictures for review with
// KIVORA_SCREENS=1.

#include "DocTestSupport.h"

#include "Document/Canvas/CanvasBinding.h"
#include "Document/Canvas/PageCanvas.h"
#include "Operations/Files.h"
#include "Platform/LayerSupport.h"
#include "Platform/Workspace/Workspace.h"
#include "Signatures/Signatures.h"
#include "UiKit/Theme.h"
#include "Workbench/WindowRegistry.h"
#include "support/Isolation.h"
#include "support/Screens.h"
#include "support/Tools.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>

using namespace docsupport;

namespace {

constexpr QSize kView(800, 600);

// The canvas of a model, shown in a window of the fixed size, every
// picture made (or, with `settled` false, as it is shown, before the event
// loop has run).
struct Canvas {
    FakeWindow window;
    std::unique_ptr<DocModel> model;
    QWidget frame;
    std::unique_ptr<CanvasBinding> binding;
    PageCanvas* view = nullptr;

    explicit Canvas(PdfDocumentPtr doc, bool settled = true)
    {
        model = std::make_unique<DocModel>(std::move(doc));
        model->setWindow(&window);
        frame.resize(kView);
        binding = std::make_unique<CanvasBinding>(model.get(), &frame);
        view = binding->canvas();
        view->setGeometry(QRect(QPoint(0, 0), kView));
        frame.show();
        if (settled)
            settle();
    }
    ~Canvas() { binding.reset(); }

    // Until every picture asked for has arrived.
    void settle()
    {
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(view->pendingRenders() == 0, 20000);
        QCoreApplication::processEvents();
    }
    // The whole canvas with its scroll bars, for review pictures.
    QImage shot()
    {
        settle();
        return view->grab().toImage();
    }
    QImage grab()
    {
        settle();
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Mouse events as the window system sends them, the button held
    // during moves.
    void send(QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
    void press(const QPointF& at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void move(const QPointF& at) { send(QEvent::MouseMove, at, Qt::LeftButton); }
    void release(const QPointF& at) { send(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void click(const QPointF& at)
    {
        press(at);
        release(at);
        QCoreApplication::processEvents();
    }
    void doubleClick(const QPointF& at)
    {
        press(at);
        release(at);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        release(at);
        QCoreApplication::processEvents();
    }
    void drag(const QPointF& from, const QPointF& to, int steps = 6)
    {
        press(from);
        for (int k = 1; k <= steps; ++k)
            move(from + (to - from) * (double(k) / steps));
        release(to);
        QCoreApplication::processEvents();
    }
    // View point of a page point.
    QPointF at(int page, const QPointF& p) const { return view->pageToView(page, p); }
    PdfPagePtr page(int i) const { return model->doc()->page(i); }
};

// The words of the first page of a saved file where pdftotext finds them:
// boxes in points from the top left corner.
struct Word {
    QString text;
    QRectF box;
};
QList<Word> savedWords(const QString& pdf)
{
    const QString html = QString::fromUtf8(tools::run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}).out);
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        QString text = m.captured(5);
        text.replace(QLatin1String("&apos;"), QLatin1String("'")).replace(QLatin1String("&quot;"), QLatin1String("\""));
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        out.append({text, QRectF(x0, y0, m.captured(3).toDouble() - x0, m.captured(4).toDouble() - y0)});
    }
    return out;
}

PdfDocumentPtr pages(int count)
{
    QStringList labels;
    for (int i = 1; i <= count; ++i)
        labels << QString::number(i);
    fixtures::Document doc = fixtures::labelled(labels);
    for (auto& p : doc.pages)
        p.text = QStringLiteral("Birinci satir burada\nIkinci satir da burada\nUcuncu satir sonuncu");
    return PdfDocument::open(fixtures::build(doc));
}

QImage solid(int w, int h, const QColor& c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

bool near(double a, double b, double eps) { return std::abs(a - b) <= eps; }

bool nearRect(const QRectF& a, const QRectF& b, double eps = 1e-6)
{
    return near(a.x(), b.x(), eps) && near(a.y(), b.y(), eps) && near(a.width(), b.width(), eps) &&
           near(a.height(), b.height(), eps);
}

QString str(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool isRed(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

// A document of four pages with links on the first: to page 3, to the web,
// to a job URL and to a program, each a 100x30 box down the left.
PdfDocumentPtr linkDocument()
{
    auto link = [](int n, const QByteArray& target) {
        const int y = 700 - 50 * n;
        return "<< /Type /Annot /Subtype /Link /Rect [50 " + QByteArray::number(y) + " 150 " +
               QByteArray::number(y + 30) + "] /Border [0 0 0] " + target + " >>";
    };
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 6 0 R] /Count 4 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Annots [7 0 R 8 0 R 9 0 R 10 0 R] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
        link(0, "/Dest [5 0 R /Fit]"),
        link(1, "/A << /S /URI /URI (https://example.com/belge) >>"),
        link(2, "/A << /S /URI /URI (kivora://islem?tur=sikistir&dosya=/tmp/x.pdf) >>"),
        link(3, "/A << /S /Launch /F (/usr/bin/xterm) >>"),
    };
    return PdfDocument::open(layer::rawPdf(objects));
}

// One page with a text field "alan" and a check box "kutu" (with its two
// appearances).
PdfDocumentPtr formDocument()
{
    const QByteArray on = "q 0 0 1 rg 2 2 12 12 re f Q";
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R 5 0 R] /DA (/Helv 0 Tf 0 g) >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Annots [4 0 R 5 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (alan) /Rect [100 700 400 730] /F 4 "
        "/DA (/Helv 14 Tf 0 g) /MK << /BC [0 0 0] /BG [0.95 0.95 1] >> >>",
        "<< /Type /Annot /Subtype /Widget /FT /Btn /T (kutu) /Rect [100 640 116 656] /F 4 /V /Off /AS /Off "
        "/MK << /BC [0 0 0] >> /AP << /N << /Yes 6 0 R /Off 7 0 R >> >> >>",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 16 16] /Length " + QByteArray::number(on.size()) +
            " >>\nstream\n" + on + "\nendstream",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 16 16] /Length 0 >>\nstream\n\nendstream",
    };
    return PdfDocument::open(layer::rawPdf(objects));
}

// Counts pixels of `match` in a grab.
template <class F>
int countPixels(const QImage& image, const QRect& area, F&& match)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(image.pixelColor(x, y)))
                ++n;
    return n;
}

// Typing as the keyboard does it, letters outside ASCII too.
void typeText(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// The accent colour, also where a thin line leaves it blended with white.
bool isAccent(const QColor& c)
{
    const QColor a = Theme::blue();
    const double t = c.red() < 250 ? double(255 - c.red()) / std::max(1, 255 - a.red()) : 0;
    auto expect = [t](int accent) { return 255 - t * (255 - accent); };
    return t > 0.25 && std::abs(c.green() - expect(a.green())) < 30 && std::abs(c.blue() - expect(a.blue())) < 30;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void layoutAndScale();
    void redactDrag_data();
    void redactDrag();
    void lostReleaseLeavesNoMark();
    void notePlaced();
    void noteCancelled_data();
    void noteCancelled();
    void freeTextPlaced();
    void freeTextLaidOut_data();
    void freeTextLaidOut();
    void signPlaced();
    void signWithoutSignature();
    void moveStamp();
    void doubleClick_data();
    void doubleClick();
    void deleteKey();
    void highlightAcrossPages();
    void textSelection();
    void links_data();
    void links();
    void formFilling();
    void storedFieldValues();
    void outline();
    void changedPageDrawnAgain();
    void paintTakesInFinishedPictures();
    void pagesAroundAfterThoseInView();
    void emptyDocument();
    void corpus();
};

void TestCanvas::roundTrip_data()
{
    QTest::addColumn<int>("rotation");
    for (int r : {0, 90, 180, 270})
        QTest::newRow(qPrintable(QStringLiteral("rotate %1").arg(r))) << r;
}

void TestCanvas::roundTrip()
{
    QFETCH(int, rotation);
    fixtures::Document fixture = fixtures::labelled({"A", "B"});
    for (auto& p : fixture.pages) {
        p.mediaBox = QRectF(100, 50, 595, 842);
        p.cropBox = QRectF(120, 70, 555, 802);
        p.rotation = rotation;
    }
    Canvas c(PdfDocument::open(fixtures::build(fixture)));
    // Every point comes back.
    for (const QPointF p : {QPointF(120, 70), QPointF(675, 872), QPointF(300.25, 455.5), QPointF(600, 100)}) {
        const QPointF v = c.at(0, p);
        const auto [page, back] = c.view->viewToPage(v);
        QCOMPARE(page, 0);
        QVERIFY2(near(back.x(), p.x(), 1e-9) && near(back.y(), p.y(), 1e-9),
                 qPrintable(QStringLiteral("%1,%2").arg(back.x()).arg(back.y())));
    }
    // A stamp drawn at a place is found there, and its colour shows there.
    const QRectF box(200, 600, 120, 80);
    const auto stamp = StampAnnotation::create(solid(60, 40, QColor(230, 0, 0)), box);
    c.model->add(stamp, c.page(0));
    // Scrolled so that it is in the middle of the view.
    c.view->verticalScrollBar()->setValue(c.view->verticalScrollBar()->value() + int(c.at(0, box.center()).y()) -
                                          kView.height() / 2);
    const QPointF centre = c.at(0, box.center());
    const auto [page, point] = c.view->viewToPage(centre);
    QCOMPARE(page, 0);
    QCOMPARE(c.page(0)->annotationAt(point), PdfAnnotationPtr(stamp));
    const QImage shot = c.grab();
    QVERIFY(isRed(shot.pixelColor(centre.toPoint())));
    // And outside it the page is white.
    QCOMPARE(shot.pixelColor(c.at(0, box.topLeft() - QPointF(20, 20)).toPoint()), QColor(Qt::white));
    screens::save(shot, QStringLiteral("canvas-rotated-%1").arg(rotation));
}

void TestCanvas::layoutAndScale()
{
    Canvas c(pages(20));
    PageCanvas& v = *c.view;
    QVERIFY(v.autoScales());
    QVERIFY(!v.horizontalScrollBar()->isVisible()); // nothing to scroll sideways
    // A4 fills the width less the margins (and the scroll bar).
    const double bar = v.verticalScrollBar()->isVisible() ? v.verticalScrollBar()->width() : 0;
    const QRectF first = v.pageRect(0);
    QVERIFY2(near(first.width(), kView.width() - bar - 2 * PageCanvas::pageMargin, 1.0),
             qPrintable(QString::number(first.width())));
    QVERIFY(near(first.top(), PageCanvas::pageMargin, 1.0));
    QVERIFY(near(v.pageRect(1).top() - first.bottom(), 2 * PageCanvas::pageMargin, 1.0));
    screens::save(c.shot(), QStringLiteral("canvas-20-pages-top"));

    // Zoom steps of the square root of two, out of automatic scaling.
    const double fitted = v.scaleFactor();
    v.zoomIn();
    QVERIFY(!v.autoScales());
    QVERIFY(near(v.scaleFactor(), fitted * std::sqrt(2.0), 1e-9));
    v.horizontalScrollBar()->setValue(0);
    v.verticalScrollBar()->setValue(0);
    screens::save(c.shot(), QStringLiteral("canvas-zoomed-in"));
    v.zoomOut();
    v.zoomOut();
    QVERIFY(near(v.scaleFactor(), fitted / std::sqrt(2.0), 1e-9));
    v.setScaleFactor(100);
    QCOMPARE(v.scaleFactor(), PageCanvas::maximumScale);
    v.setScaleFactor(0.01);
    QCOMPARE(v.scaleFactor(), PageCanvas::minimumScale);
    v.setScaleFactor(1.0);
    QVERIFY(near(v.pageRect(0).width(), 595, 1e-9));
    screens::save(c.shot(), QStringLiteral("canvas-actual-size"));
    v.setAutoScales(true);
    QVERIFY(near(v.scaleFactor(), fitted, 1e-9));

    // Scrolled: the page under the top third is current.
    c.model->go(7);
    QCOMPARE(c.model->currentPage(), 7);
    QVERIFY(near(v.pageRect(7).top(), PageCanvas::pageMargin, 1.0));
    v.verticalScrollBar()->setValue(v.verticalScrollBar()->value() + int(v.pageRect(7).height() * 0.9));
    QCOMPARE(c.model->currentPage(), 8);
    screens::save(c.shot(), QStringLiteral("canvas-20-pages-scrolled"));

    // Two pages side by side.
    v.setDisplayMode(PageCanvas::DisplayMode::TwoUp);
    const QRectF left = v.pageRect(8), right = v.pageRect(9);
    QVERIFY(near(left.top(), right.top(), 1e-6));
    QVERIFY(near(right.left() - left.right(), 2 * PageCanvas::pageMargin, 1.0));
    screens::save(c.shot(), QStringLiteral("canvas-two-up"));
}

void TestCanvas::redactDrag_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("marked");
    QTest::newRow("3 x 40 is too thin") << QPointF(200, 400) << QPointF(203, 440) << false;
    QTest::newRow("3.5 x 3.5") << QPointF(200, 400) << QPointF(203.5, 403.5) << true;
    QTest::newRow("3.5 x 3.5 the other way") << QPointF(203.5, 403.5) << QPointF(200, 400) << true;
    QTest::newRow("a larger one upwards") << QPointF(300, 300) << QPointF(150, 420) << true;
}

void TestCanvas::redactDrag()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, marked);
    Canvas c(pages(2));
    c.model->setTool(Tool::redact);
    c.press(c.at(0, from));
    QVERIFY(c.view->rubber());
    QVERIFY(!c.model->isDirty()); // the provisional mark changes nothing
    for (int k = 1; k <= 5; ++k)
        c.move(c.at(0, from + (to - from) * (k / 5.0)));
    const QRectF expected(QPointF(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                          QSizeF(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
    QVERIFY2(nearRect(c.view->rubber()->bounds(), expected, 1e-6), qPrintable(str(c.view->rubber()->bounds())));
    QCOMPARE(c.window.undo.undoCount(), 0);
    c.release(c.at(0, to));
    QVERIFY(!c.view->rubber());
    QVERIFY(!c.view->dragStart());
    QCOMPARE(c.model->redactionCount(), marked ? 1 : 0);
    QCOMPARE(c.window.undo.undoCount(), marked ? 1 : 0);
    QCOMPARE(c.model->isDirty(), marked);
    if (marked) {
        const auto mark = std::dynamic_pointer_cast<RedactionMark>(c.page(0)->annotations().value(0));
        QVERIFY(mark);
        QVERIFY2(nearRect(mark->bounds(), expected, 1e-6), qPrintable(str(mark->bounds())));
        if (expected.width() > 100) {
            c.view->verticalScrollBar()->setValue(int(c.at(0, expected.center()).y()) - 200);
            screens::save(c.shot(), QStringLiteral("canvas-black-out-mark"));
        }
    }
}

void TestCanvas::lostReleaseLeavesNoMark()
{
    Canvas c(pages(1));
    c.model->setTool(Tool::redact);
    c.view->setFocus();
    c.press(c.at(0, QPointF(100, 100)));
    c.move(c.at(0, QPointF(200, 200)));
    QVERIFY(c.view->rubber());
    QCOMPARE(c.model->redactionCount(), 1); // drawn as a mark while dragging
    // The release never comes: the focus goes elsewhere.
    QLineEdit elsewhere(&c.frame);
    elsewhere.show();
    elsewhere.setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(c.view, &out);
    QVERIFY(!c.view->rubber());
    QCOMPARE(c.model->redactionCount(), 0);
    QVERIFY(!c.model->isDirty());
    // Or the next press comes first.
    c.press(c.at(0, QPointF(100, 100)));
    c.move(c.at(0, QPointF(200, 200)));
    c.press(c.at(0, QPointF(300, 300)));
    QCOMPARE(c.model->redactionCount(), 1); // only the new one being drawn
    c.release(c.at(0, QPointF(300, 300)));
    QCOMPARE(c.model->redactionCount(), 0);
    QCOMPARE(c.window.undo.undoCount(), 0);
}

void TestCanvas::notePlaced()
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(&prompts);
    prompts.texts = {QStringLiteral("abc")};
    Canvas c(pages(2));
    c.model->setTool(Tool::note);
    // The prompt waits until the press is over (a dialog's event loop must
    // not run while the mouse is held).
    c.press(c.at(1, QPointF(100, 200)));
    QCOMPARE(prompts.textsAsked.size(), 0);
    c.release(c.at(1, QPointF(100, 200)));
    QCoreApplication::processEvents();
    QCOMPARE(prompts.textsAsked.size(), 1);
    QCOMPARE(prompts.textsAsked[0].title, QStringLiteral("Not ekle"));
    QCOMPARE(prompts.textsAsked[0].info,
             QStringLiteral("Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur."));
    QCOMPARE(prompts.textsAsked[0].initial, QString());
    const auto annots = c.page(1)->annotations();
    QCOMPARE(annots.size(), 1);
    const auto note = annots[0];
    QCOMPARE(note->kind(), PdfAnnotation::Kind::Text);
    QVERIFY2(nearRect(note->bounds(), QRectF(90, 190, 22, 22), 1e-4), qPrintable(str(note->bounds())));
    QCOMPARE(note->contents(), QStringLiteral("abc"));
    QCOMPARE(note->iconName(), QStringLiteral("Comment"));
    QCOMPARE(c.model->tool(), Tool::select);
    QVERIFY(!c.model->selectedAnnotation());
    QCOMPARE(c.window.undo.undoCount(), 1);
    c.view->verticalScrollBar()->setValue(int(c.at(1, QPointF(100, 200)).y()) - 300);
    screens::save(c.shot(), QStringLiteral("canvas-note"));
}

void TestCanvas::noteCancelled_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("empty") << false;
}

void TestCanvas::noteCancelled()
{
    QFETCH(bool, cancel);
    ScriptedPrompts prompts;
    ScopedPrompts scoped(&prompts);
    if (!cancel)
        prompts.texts = {QString(QLatin1String(""))};
    Canvas c(pages(1));
    c.model->setTool(Tool::note);
    c.click(c.at(0, QPointF(100, 200)));
    QCoreApplication::processEvents();
    QCOMPARE(prompts.textsAsked.size(), 1);
    QVERIFY(c.page(0)->annotations().isEmpty());
    QCOMPARE(c.model->tool(), Tool::note);
    QVERIFY(!c.model->isDirty());
}

void TestCanvas::freeTextPlaced()
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(&prompts);
    const QString longLine = QStringLiteral(
        "Şirketimizin çağrı merkezi ığdır'daki ofisinden hizmet verir; uzun satır sarılır ve kutuya sığar.");
    prompts.texts = {QStringLiteral("Kısa satır\n") + longLine};
    Canvas c(pages(1));
    c.model->setTool(Tool::text);
    c.click(c.at(0, QPointF(100, 600)));
    QCoreApplication::processEvents();
    QCOMPARE(prompts.textsAsked.value(0).title, QStringLiteral("Metin ekle"));
    QCOMPARE(prompts.textsAsked.value(0).info, QStringLiteral("Sayfaya yazılacak metin."));
    const auto annots = c.page(0)->annotations();
    QCOMPARE(annots.size(), 1);
    const auto free = annots[0];
    QCOMPARE(free->kind(), PdfAnnotation::Kind::FreeText);
    QCOMPARE(c.model->selectedAnnotation(), free);
    QCOMPARE(c.model->tool(), Tool::select);
    QCOMPARE(free->fontSize(), 13.0);
    // Measured in the font it is drawn with: the long line wraps at 360,
    // so the box is at most 372 wide; its left edge at the click, its top
    // 4 above it, 8 higher than the lines.
    const QRectF b = free->bounds();
    const auto font = PdfCanvas::Font::Regular;
    const QStringList lines = PdfCanvas::wrapText(free->contents(), font, 13, 360);
    QVERIFY(lines.size() >= 3);
    double widest = 0;
    for (const QString& l : lines)
        widest = std::max(widest, PdfCanvas::textWidth(l, font, 13));
    QVERIFY(widest <= 360);
    const double h = lines.size() * 13 * (PdfCanvas::ascender(font) - PdfCanvas::descender(font));
    QVERIFY2(nearRect(b, QRectF(100, 600 - h - 4, widest + 12, h + 8), 1e-3), qPrintable(str(b)));
    QVERIFY(near(b.top() + b.height(), 604, 1e-6));
    // The Turkish letters are written in the page's text.
    QTemporaryDir dir;
    const QString out = dir.filePath("metin.pdf");
    PDFOps::write(*c.model->doc(), out);
    const QString text = tools::run("mutool", {"draw", "-F", "txt", "-o", "-", out, "1"}).out;
    QVERIFY2(text.contains(QStringLiteral("Şirketimizin çağrı")), qPrintable(text));
    c.view->verticalScrollBar()->setValue(int(c.at(0, b.center()).y()) - 300);
    screens::save(c.shot(), QStringLiteral("canvas-free-text-selected"));
}

void TestCanvas::freeTextLaidOut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("edited"); // the text it is edited to; none when null
    QTest::addColumn<int>("enlarged");   // presses of "+" on its chip
    QTest::addColumn<bool>("undone");    // the last step undone
    QTest::addColumn<double>("size");    // the font size it ends with
    QTest::addColumn<int>("lines");
    const QString turkish = QString::fromUtf8("Metin şğüöçıİ");
    // Dragged, enlarged and put back by undo: the box came back a hair
    // narrower than its text, and the last word was written under it.
    QTest::newRow("dragged, enlarged, undone") << turkish << QString() << 1 << true << 13.0 << 1;
    QTest::newRow("enlarged twice") << turkish << QString() << 2 << false << 13 * 1.18 * 1.18 << 1;
    // A longer text gets the room it needs, a shorter one no more.
    QTest::newRow("edited longer") << QStringLiteral("Kısa")
                                   << QString::fromUtf8(
                                          "Çağrı merkezi Iğdır ofisinden hizmet verir; bu uzun satır iki kez sarılır, "
                                          "kutu onunla büyür ve hiçbir sözcük dışarıda kalmaz.")
                                   << 0 << false << 13.0 << 2;
    QTest::newRow("edited shorter") << turkish << QStringLiteral("Kısa") << 0 << false << 13.0 << 1;
    QTest::newRow("edited longer, undone")
        << QStringLiteral("Kısa") << turkish + QStringLiteral(" uzun") << 0 << true << 13.0 << 1;
}

void TestCanvas::freeTextLaidOut()
{
    QFETCH(QString, typed);
    QFETCH(QString, edited);
    QFETCH(int, enlarged);
    QFETCH(bool, undone);
    QFETCH(double, size);
    QFETCH(int, lines);
    ScriptedPrompts prompts;
    ScopedPrompts scoped(&prompts);
    prompts.texts = {typed};
    if (!edited.isNull())
        prompts.texts.append(edited);
    Canvas c(pages(1));
    QTemporaryDir dir;
    const QString before = dir.filePath("once.pdf");
    PDFOps::write(*c.model->doc(), before);
    QSet<QString> pageWords;
    for (const Word& w : savedWords(before))
        pageWords.insert(w.text);

    c.model->setTool(Tool::text);
    c.click(c.at(0, QPointF(100, 500)));
    QCoreApplication::processEvents();
    const auto free = c.page(0)->annotations().value(0);
    QVERIFY(free);
    const QRectF placed = free->bounds();
    // Dragged by an amount that is no whole number in page space.
    c.drag(c.at(0, placed.center()), c.at(0, placed.center()) + QPointF(37.3, -12.7), 5);
    QVERIFY(!nearRect(free->bounds(), placed, 1));
    // "+" keeps the centre: the top edge expected at the end.
    double top = free->bounds().top() + free->bounds().height();
    if (enlarged && !undone) {
        const double f = std::pow(1.18, enlarged);
        top = free->bounds().center().y() + free->bounds().height() * f / 2;
    }
    if (!edited.isNull()) {
        c.doubleClick(c.at(0, free->bounds().center()));
        QCoreApplication::processEvents();
        QCOMPARE(free->contents(), edited);
    }
    for (int i = 0; i < enlarged; ++i)
        c.model->resizeSelected(1.18);
    if (undone)
        c.window.undo.undo();
    QVERIFY2(near(free->fontSize(), size, 1e-4), qPrintable(QString::number(free->fontSize())));

    const QString out = dir.filePath("metin.pdf");
    PDFOps::write(*c.model->doc(), out);
    auto back = PdfDocument::open(out);
    QVERIFY(back);
    const QRectF box = back->page(0)->annotations().value(0)->bounds();
    const double height = back->page(0)->mediaBox().height();
    // The box in pdftotext's terms, and what the saved appearance holds:
    // every word of the text, none outside the box, on the lines expected.
    const QRectF shown(box.left(), height - box.bottom(), box.width(), box.height());
    QStringList words;
    QList<double> lineTops;
    for (const Word& w : savedWords(out)) {
        if (pageWords.contains(w.text))
            continue;
        words.append(w.text);
        QVERIFY2(shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box),
                 qPrintable(QStringLiteral("%1 at %2 outside %3").arg(w.text, str(w.box), str(shown))));
        if (std::none_of(lineTops.begin(), lineTops.end(), [&](double t) { return near(t, w.box.top(), 1); }))
            lineTops.append(w.box.top());
    }
    const QString expected = undone ? typed : edited.isNull() ? typed : edited;
    QCOMPARE(words.join(QLatin1Char(' ')), expected.simplified());
    QCOMPARE(lineTops.size(), lines);
    // As high as its lines need with the padding, or higher where "+"
    // enlarged it; an edited one kept its top edge.
    const double lineHeight =
        size * (PdfCanvas::ascender(PdfCanvas::Font::Regular) - PdfCanvas::descender(PdfCanvas::Font::Regular));
    QVERIFY2(box.height() >= lines * lineHeight + 8 - 1e-3, qPrintable(str(box)));
    if (enlarged == 0 || undone)
        QVERIFY2(box.height() <= lines * lineHeight + 8 + 1e-3, qPrintable(str(box)));
    QVERIFY2(near(box.top() + box.height(), top, 1e-3), qPrintable(str(box)));
}

void TestCanvas::signPlaced()
{
    Signatures::resetShared();
    QVERIFY(Signatures::shared().save(solid(300, 100, QColor(0, 0, 180))));
    Canvas c(pages(1));
    c.model->setTool(Tool::sign);
    c.click(c.at(0, QPointF(200, 300)));
    const auto annots = c.page(0)->annotations();
    QCOMPARE(annots.size(), 1);
    const auto stamp = std::dynamic_pointer_cast<StampAnnotation>(annots[0]);
    QVERIFY(stamp);
    QVERIFY2(nearRect(stamp->bounds(), QRectF(125, 275, 150, 50), 1e-4), qPrintable(str(stamp->bounds())));
    QCOMPARE(c.model->selectedAnnotation(), PdfAnnotationPtr(stamp));
    QCOMPARE(c.view->outlined(), PdfAnnotationPtr(stamp));
    QCOMPARE(c.model->tool(), Tool::select);
    for (const auto& item : Signatures::shared().items())
        Signatures::shared().remove(item);
    Signatures::resetShared();
}

void TestCanvas::signWithoutSignature()
{
    Signatures::resetShared();
    QVERIFY(!Signatures::shared().current());
    fakes::RecordingRegistry registry;
    ScopedWindowRegistry scoped(&registry);
    Canvas c(pages(1));
    c.model->setTool(Tool::sign);
    c.click(c.at(0, QPointF(200, 300)));
    QCOMPARE(registry.names(), QStringList{QStringLiteral("showSignaturePad")});
    QCOMPARE(registry.calls[0].model, c.model.get());
    QVERIFY(c.page(0)->annotations().isEmpty());
    QCOMPARE(c.model->tool(), Tool::sign);
}

void TestCanvas::moveStamp()
{
    Canvas c(pages(1));
    const QRectF origin(200, 300, 120, 60);
    const auto stamp = StampAnnotation::create(solid(120, 60, QColor(230, 0, 0)), origin);
    c.model->add(stamp, c.page(0));
    c.window.undo.removeAllActions();
    c.model->setDirty(false);
    // A press and release without moving only selects.
    c.click(c.at(0, origin.center()));
    QCOMPARE(c.model->selectedAnnotation(), PdfAnnotationPtr(stamp));
    QCOMPARE(c.window.undo.undoCount(), 0);
    QVERIFY(!c.model->isDirty());
    // A drag moves it by the way the mouse went, in one step.
    c.drag(c.at(0, origin.center()), c.at(0, origin.center() + QPointF(10, 5)), 8);
    QVERIFY2(nearRect(stamp->bounds(), origin.translated(10, 5), 1e-6), qPrintable(str(stamp->bounds())));
    QCOMPARE(c.window.undo.undoCount(), 1);
    QCOMPARE(c.window.undo.undoActionName(), QStringLiteral("Taşı"));
    QVERIFY(c.model->isDirty());
    // Drawn where it went.
    c.view->verticalScrollBar()->setValue(int(c.at(0, origin.center()).y()) - 300);
    QVERIFY(isRed(c.grab().pixelColor(c.at(0, origin.translated(10, 5).center()).toPoint())));
    c.model->setDirty(false);
    c.window.undo.undo();
    QVERIFY(nearRect(stamp->bounds(), origin, 1e-6));
    QVERIFY(c.model->isDirty());
    QVERIFY(!c.window.undo.canRedo());
}

void TestCanvas::doubleClick_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edits");
    QTest::newRow("stamp") << "stamp" << false;
    QTest::newRow("black-out mark") << "mark" << false;
    QTest::newRow("highlight") << "highlight" << false;
    QTest::newRow("note") << "note" << true;
    QTest::newRow("free text") << "free" << true;
}

void TestCanvas::doubleClick()
{
    QFETCH(QString, kind);
    QFETCH(bool, edits);
    ScriptedPrompts prompts;
    ScopedPrompts scoped(&prompts);
    prompts.texts = {QStringLiteral("yeni metin")};
    Canvas c(pages(1));
    const QRectF box(200, 300, 100, 40);
    PdfAnnotationPtr a;
    if (kind == "stamp")
        a = StampAnnotation::create(solid(10, 4, Qt::red), box);
    else if (kind == "mark")
        a = RedactionMark::create(box);
    else if (kind == "highlight")
        a = PdfAnnotation::create(PdfAnnotation::Kind::Highlight, box);
    else if (kind == "note")
        a = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(200, 300, 22, 22));
    else
        a = PdfAnnotation::create(PdfAnnotation::Kind::FreeText, box);
    a->setContents(QStringLiteral("eski metin"));
    c.model->add(a, c.page(0));
    c.window.undo.removeAllActions();
    c.doubleClick(c.at(0, a->bounds().center()));
    QCoreApplication::processEvents();
    QCOMPARE(c.model->selectedAnnotation(), a);
    QCOMPARE(prompts.textsAsked.size(), edits ? 1 : 0);
    if (!edits) {
        QCOMPARE(c.window.undo.undoCount(), 0);
        return;
    }
    QCOMPARE(prompts.textsAsked[0].title, QStringLiteral("Düzenle"));
    QCOMPARE(prompts.textsAsked[0].info, QString());
    QCOMPARE(prompts.textsAsked[0].initial, QStringLiteral("eski metin"));
    QCOMPARE(a->contents(), QStringLiteral("yeni metin"));
    QCOMPARE(c.window.undo.undoCount(), 1);
    c.window.undo.undo();
    QCOMPARE(a->contents(), QStringLiteral("eski metin"));
}

void TestCanvas::deleteKey()
{
    Canvas c(pages(1));
    const auto stamp = StampAnnotation::create(solid(10, 10, Qt::red), QRectF(200, 300, 100, 100));
    c.model->add(stamp, c.page(0));
    c.view->setFocus();
    // Nothing selected: the key goes on to the view (which scrolls nothing
    // away and deletes nothing).
    QTest::keyClick(c.view, Qt::Key_Delete);
    QCOMPARE(c.page(0)->annotations().size(), 1);
    c.click(c.at(0, QPointF(250, 350)));
    QCOMPARE(c.model->selectedAnnotation(), PdfAnnotationPtr(stamp));
    QTest::keyClick(c.view, Qt::Key_Backspace);
    QVERIFY(c.page(0)->annotations().isEmpty());
    QVERIFY(!c.model->selectedAnnotation());
    c.window.undo.undo();
    QCOMPARE(c.page(0)->annotations().size(), 1);
    c.click(c.at(0, QPointF(250, 350)));
    QTest::keyClick(c.view, Qt::Key_Delete);
    QVERIFY(c.page(0)->annotations().isEmpty());
}

void TestCanvas::highlightAcrossPages()
{
    Canvas c(pages(2));
    c.view->setScaleFactor(0.3); // both pages in the view
    c.model->setTool(Tool::highlight);
    // From the start of the third line of page 1 to the end of the second
    // of page 2: that line there; the label and two lines here.
    const PdfTextPage t0 = c.page(0)->textPage(), t1 = c.page(1)->textPage();
    const QRectF third = t0.lineRects(0, int(t0.text().size())).value(3);
    const QRectF second = t1.lineRects(0, int(t1.text().size())).value(2);
    QVERIFY(!third.isEmpty() && !second.isEmpty());
    const QPointF from = c.at(0, QPointF(third.left() + 0.5, third.center().y()));
    const QPointF to = c.at(1, QPointF(second.right() - 0.5, second.center().y()));
    c.press(from);
    c.move((from + to) / 2);
    c.move(to);
    QVERIFY(!c.view->currentSelection().isEmpty());
    c.release(to);
    QCoreApplication::processEvents();
    const auto h0 = c.page(0)->annotations(), h1 = c.page(1)->annotations();
    QCOMPARE(h0.size(), 1);
    QCOMPARE(h1.size(), 3);
    for (const auto& a : h0 + h1) {
        QCOMPARE(a->kind(), PdfAnnotation::Kind::Highlight);
        QVERIFY(std::abs(a->color().alphaF() - 0.45) < 0.01);
    }
    QCOMPARE(c.window.undo.undoCount(), 4);
    QVERIFY(c.view->currentSelection().isEmpty());
}

void TestCanvas::textSelection()
{
    Canvas c(pages(2));
    const PdfTextPage t = c.page(0)->textPage();
    const QList<QRectF> lines = t.lineRects(0, int(t.text().size()));
    QCOMPARE(lines.size(), 4); // the page's label, then three lines
    // A drag over the first line selects it...
    c.drag(c.at(0, QPointF(lines[1].left() + 0.3, lines[1].center().y())),
           c.at(0, QPointF(lines[1].right() - 0.3, lines[1].center().y())));
    QCOMPARE(c.view->currentSelection().string(), QStringLiteral("Birinci satir burada"));
    c.view->setFocus();
    QTest::keySequence(c.view, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Birinci satir burada"));
    screens::save(c.shot(), QStringLiteral("canvas-text-selection"));
    // ... a double click a word, a third click its line.
    const int satir = int(t.text().indexOf(QStringLiteral("satir"), t.text().indexOf(QStringLiteral("Ikinci"))));
    const QPointF word = c.at(0, t.chars()[size_t(satir + 2)].box.center());
    c.doubleClick(word);
    QCOMPARE(c.view->currentSelection().string(), QStringLiteral("satir"));
    c.click(word);
    QCOMPARE(c.view->currentSelection().string(), QStringLiteral("Ikinci satir da burada"));
    // Across pages: the rest of page 1, the start of page 2.
    c.view->setScaleFactor(0.3); // both pages in the view
    c.drag(c.at(0, QPointF(lines[3].left() + 0.3, lines[3].center().y())),
           c.at(1, QPointF(lines[1].right() - 0.3, lines[1].center().y())));
    QCOMPARE(c.view->currentSelection().string(), QStringLiteral("Ucuncu satir sonuncu\n2\nBirinci satir burada"));
}

void TestCanvas::links_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("opened");
    QTest::newRow("to page 3") << 0 << 0 << 2 << 0 << 0;
    QTest::newRow("web, opened") << 1 << 0 << 0 << 1 << 1;
    QTest::newRow("web, declined") << 1 << 1 << 0 << 1 << 0;
    QTest::newRow("job url") << 2 << 0 << 0 << 0 << 0;
    QTest::newRow("program") << 3 << 0 << 0 << 0 << 0;
}

void TestCanvas::links()
{
    QFETCH(int, link);
    QFETCH(int, answer);
    QFETCH(int, page);
    QFETCH(int, questions);
    QFETCH(int, opened);
    ScriptedPrompts prompts;
    prompts.answers = {answer};
    ScopedPrompts scoped(&prompts);
    fakes::RecordingWorkspace workspace;
    ScopedWorkspace scopedWorkspace(&workspace);
    Canvas c(linkDocument());
    const QPointF at = c.at(0, QPointF(100, 700 - 50 * link + 15));
    c.click(at);
    QCOMPARE(c.model->currentPage(), page);
    QVERIFY(c.model->isDirty()); // a click on a link counts as a change
    QCOMPARE(prompts.questions.size(), questions);
    if (questions) {
        QCOMPARE(prompts.questions[0].message, QStringLiteral("Bu bağlantı açılsın mı?"));
        QCOMPARE(prompts.questions[0].info, QStringLiteral("https://example.com/belge"));
        QCOMPARE(prompts.questions[0].buttons.value(0).title, QStringLiteral("Aç"));
        QCOMPARE(prompts.questions[0].buttons.value(1).title, QStringLiteral("Vazgeç"));
    }
    const QStringList calls = opened ? QStringList{QStringLiteral("url https://example.com/belge")} : QStringList();
    QCOMPARE(workspace.calls, calls);
    // A drag that starts on a link follows nothing.
    c.model->go(0);
    c.drag(at, at + QPointF(60, 0));
    QCOMPARE(c.model->currentPage(), 0);
    QCOMPARE(workspace.calls, calls);
}

void TestCanvas::formFilling()
{
    Canvas c(formDocument());
    // Type into the text field: an editor over it, committed on Return.
    c.click(c.at(0, QPointF(250, 715)));
    QVERIFY(!c.model->isDirty()); // a click alone changes nothing
    auto* editor = c.view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(editor->geometry().contains(c.at(0, QPointF(250, 715)).toPoint()));
    typeText(editor, QString::fromUtf8("Ayşe"));
    screens::save(c.view->viewport(), QStringLiteral("canvas-form-typing"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(c.page(0)->formFields().value(0).value, QString::fromUtf8("Ayşe"));
    QVERIFY(c.model->isDirty());
    // Escape leaves the value as it was (in a new editor: the old one is
    // gone first).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c.click(c.at(0, QPointF(250, 715)));
    editor = c.view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    typeText(editor, QStringLiteral(" Yılmaz"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(c.page(0)->formFields().value(0).value, QString::fromUtf8("Ayşe"));
    // Tick the box.
    c.click(c.at(0, QPointF(108, 648)));
    QVERIFY(c.page(0)->formFields().value(1).on);
    const QImage shot = c.grab();
    QCOMPARE(shot.pixelColor(c.at(0, QPointF(108, 648)).toPoint()).blue(), 255);
    screens::save(shot, QStringLiteral("canvas-form-filled"));
    QCOMPARE(c.window.undo.undoCount(), 0);

    QTemporaryDir dir;
    const QString out = dir.filePath("form.pdf");
    PDFOps::write(*c.model->doc(), out);
    QVERIFY(tools::qpdfCheck(out));
    const QString field = tools::run("mutool", {"show", out, "4"}).out;
    QVERIFY2(field.contains(QStringLiteral("/V <FEFF0041007900690065>")) ||
                 field.contains(QStringLiteral("/V <FEFF0041007901"
                                               "5F0065>")),
             qPrintable(field));
    const QString box = tools::run("mutool", {"show", out, "5"}).out;
    QVERIFY2(box.contains(QStringLiteral("/V /Yes")) && box.contains(QStringLiteral("/AS /Yes")), qPrintable(box));
}

// A form that leaves drawing its fields to the reader, with a value typed
// in (as LibreOffice writes it): the value shows as soon as the page does;
// clicking into the field and leaving it unchanged is no edit.
void TestCanvas::storedFieldValues()
{
    const QByteArray empty = "/Tx BMC\nEMC";
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] /DA (/Helv 0 Tf 0 g) /NeedAppearances true >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Annots [4 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (ad) /Rect [100 700 400 730] /F 4 "
        "/DA (/Helv 14 Tf 0 g) /V (Alice) /AP << /N 5 0 R >> >>",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 300 30] /Length " + QByteArray::number(empty.size()) +
            " >>\nstream\n" + empty + "\nendstream",
    };
    Canvas c(PdfDocument::open(layer::rawPdf(objects)));
    const QRect field = QRectF(c.at(0, QPointF(100, 730)), c.at(0, QPointF(400, 700))).toAlignedRect();
    auto dark = [](const QImage& img, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += img.pixelColor(x, y).lightness() < 100;
        return n;
    };
    QVERIFY2(dark(c.grab(), field) > 20, qPrintable(QString::number(dark(c.grab(), field))));
    screens::save(c.shot(), QStringLiteral("canvas-form-stored-values"));

    c.click(c.at(0, QPointF(250, 715)));
    auto* editor = c.view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Alice"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!c.model->isDirty());
    c.click(c.at(0, QPointF(250, 715)));
    editor = c.view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    typeText(editor, QString::fromUtf8(" Yılmaz"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(c.page(0)->formFields().value(0).value, QString::fromUtf8("Alice Yılmaz"));
    QVERIFY(c.model->isDirty());
}

void TestCanvas::outline()
{
    Canvas c(pages(1));
    const QRectF box(200, 600, 100, 60);
    const auto stamp = StampAnnotation::create(solid(10, 10, QColor(230, 0, 0)), box);
    c.model->add(stamp, c.page(0));
    c.click(c.at(0, box.center()));
    QCOMPARE(c.view->outlined(), PdfAnnotationPtr(stamp));
    for (double zoom : {1.0, 2.0}) {
        c.view->setScaleFactor(zoom);
        c.view->verticalScrollBar()->setValue(c.view->verticalScrollBar()->value() + int(c.at(0, box.center()).y()) -
                                              300);
        c.view->horizontalScrollBar()->setValue(c.view->horizontalScrollBar()->value() +
                                                int(c.at(0, box.center()).x()) - 400);
        const QImage shot = c.grab();
        screens::save(shot, QStringLiteral("canvas-outline-%1x").arg(zoom));
        // Dashes in the accent colour 3 points outside the top edge, and
        // nowhere further out.
        const QPointF a = c.at(0, QPointF(box.left(), box.bottom() + 3));
        const QPointF b = c.at(0, QPointF(box.right(), box.bottom() + 3));
        const QRect edge = QRectF(a, b).normalized().adjusted(0, -1, 0, 1).toAlignedRect();
        const int accent = countPixels(shot, edge, isAccent);
        const int length = edge.width();
        QVERIFY2(accent > length / 3 && accent < length * 2, qPrintable(QString::number(accent)));
        const QRect outside = edge.translated(0, -int(6 * zoom));
        QCOMPARE(countPixels(shot, outside, isAccent), 0);
    }
    // Another tool drops the selection, and the outline with it.
    c.model->setTool(Tool::note);
    const QImage after = c.grab();
    const QRect edge =
        QRectF(c.at(0, QPointF(box.left(), box.bottom() + 3)), c.at(0, QPointF(box.right(), box.bottom() + 3)))
            .normalized()
            .adjusted(0, -1, 0, 1)
            .toAlignedRect();
    QCOMPARE(countPixels(after, edge, isAccent), 0);
}

void TestCanvas::changedPageDrawnAgain()
{
    Canvas c(pages(3));
    const QImage before = c.grab();
    const QPointF at = c.at(0, QPointF(300, 400));
    QCOMPARE(before.pixelColor(at.toPoint()), QColor(Qt::white));
    // A change through the model: only that page is drawn again, and it is.
    const auto mark = RedactionMark::create(QRectF(250, 350, 100, 100));
    c.model->add(mark, c.page(0));
    QCoreApplication::processEvents();
    QVERIFY(c.grab().pixelColor(at.toPoint()).red() < 200);
    c.window.undo.undo();
    QCoreApplication::processEvents();
    QCOMPARE(c.grab().pixelColor(at.toPoint()), QColor(Qt::white));
    // The page order changed: the canvas follows.
    c.model->move({0}, 3);
    QCoreApplication::processEvents();
    QVERIFY(c.view->currentSelection().isEmpty());
    const PdfTextPage first = c.page(0)->textPage();
    QVERIFY(first.text().contains(QStringLiteral("2")));
    c.model->rotate({0}, 90);
    QCoreApplication::processEvents();
    QVERIFY(c.view->pageRect(0).width() > c.view->pageRect(0).height());
}

// A paint takes in the pictures the workers have finished without waiting
// for the event loop to deliver them: what is drawn never shows white.
void TestCanvas::paintTakesInFinishedPictures()
{
    Canvas c(pages(1), false);
    PageCanvas* view = c.view;
    // The pictures in view are asked for; from here on the event loop
    // does not run.
    QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
    QVERIFY(view->pendingRenders() > 0);
    QElapsedTimer clock;
    clock.start();
    do {
        QThread::msleep(10);
        view->viewport()->grab();
    } while (view->blankPagesShown() > 0 && clock.elapsed() < 10000);
    QCOMPARE(view->blankPagesShown(), 0);
    QCoreApplication::processEvents();
}

// The tiles of the pages in view are made first, alone; those of the page
// below follow once they are there, so that scrolling on finds it drawn.
void TestCanvas::pagesAroundAfterThoseInView()
{
    Canvas c(pages(3), false);
    PageCanvas* view = c.view;
    QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
    // One page in view, one tile of it.
    QCOMPARE(view->pendingRenders(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(view->pendingRenders() == 0, 20000);
    view->goTo(1);
    view->viewport()->grab();
    QCOMPARE(view->blankPagesShown(), 0);
    QCoreApplication::processEvents();
}

void TestCanvas::emptyDocument()
{
    // A document without pages: nothing to show, nothing to hit.
    Canvas c(PdfDocument::create());
    QCOMPARE(c.view->viewToPage(QPointF(100, 100)).first, -1);
    c.model->setTool(Tool::redact);
    c.drag(QPointF(100, 100), QPointF(200, 200));
    c.model->setTool(Tool::select);
    c.click(QPointF(100, 100));
    c.view->goTo(0);
    QTest::keyClick(c.view, Qt::Key_End);
    QCOMPARE(c.grab().pixelColor(400, 300), c.grab().pixelColor(10, 10)); // background only
    // Pages arriving later are shown.
    c.model->insert({}, 0);
    c.model->doc()->insertPage(PdfPage::blank(QRectF(0, 0, 595, 842)), 0);
    c.model->refresh(nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(c.view->viewToPage(QPointF(400, 300)).first, 0);
    QCOMPARE(c.grab().pixelColor(400, 300), QColor(Qt::white));
}

void TestCanvas::corpus()
{
    // Real files from many producers look in the canvas as MuPDF's own
    // renderer draws them.
    KIVORA_REQUIRE_CORPUS();
    QDirIterator it(tools::corpusDir(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    QTemporaryDir dir;
    int seen = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        PdfDocumentPtr doc = PdfDocument::open(file);
        if (!doc)
            continue;
        QString password;
        if (doc->isLocked()) {
            password = QStringLiteral("openpassword");
            if (!doc->unlock(password))
                continue;
        }
        if (doc->pageCount() == 0)
            continue;
        Canvas c(doc);
        const QImage shot = c.grab();
        const QRectF r = c.view->pageRect(0);
        const QRect page =
            QRect(r.topLeft().toPoint(), QSize(int(r.width()), int(r.height()))).intersected(shot.rect());
        const QImage ours = shot.copy(page);
        const QImage theirs = layer::mutoolRender(dir, file, 1, 72 * c.view->scaleFactor(), password);
        QVERIFY2(!theirs.isNull(), qPrintable(file));
        const QImage part = theirs.copy(QRect(QPoint(0, 0), ours.size()));
        const double difference = layer::meanDifference(ours, part);
        QVERIFY2(difference < 6, qPrintable(QStringLiteral("%1: %2").arg(file).arg(difference)));
        ++seen;
    }
    QVERIFY(seen > 10);
}

KIVORA_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
