// The page canvas offscreen in a fixed 800x600 view: where pages and their
// points land (every rotation, offset boxes), drawing off the GUI thread,
// the tool gestures with hand-built mouse events (the button held), text
// selection, links and form filling, keys; pictures for review with
// KIVORA_SCREENS=1.

#include "DocTestSupport.h"

#include "Document/Canvas/CanvasBinding.h"
#include "Document/Canvas/PageCanvas.h"
#include "Document/WindowRegistry.h"
#include "Operations/Core.h"
#include "Platform/Workspace/Workspace.h"
#include "Signatures/Signatures.h"
#include "support/Isolation.h"
#include "support/Screens.h"
#include "support/Tools.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace doctest;

namespace {

constexpr QSize kView(800, 600);

// The canvas of a model, shown in a window of the fixed size, every
// picture made.
struct Canvas {
    FakeWindow window;
    std::unique_ptr<DocModel> model;
    QWidget frame;
    std::unique_ptr<CanvasBinding> binding;
    PageCanvas* view = nullptr;

    explicit Canvas(PdfDocumentPtr doc)
    {
        model = std::make_unique<DocModel>(std::move(doc));
        model->setWindow(&window);
        frame.resize(kView);
        binding = std::make_unique<CanvasBinding>(model.get(), &frame);
        view = binding->canvas();
        view->setGeometry(QRect(QPoint(0, 0), kView));
        frame.show();
        settle();
    }
    ~Canvas()
    {
        binding.reset();
    }

    // Until every picture asked for has arrived.
    void settle()
    {
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(view->pendingRenders() == 0, 20000);
        QCoreApplication::processEvents();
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

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void layoutAndScale();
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
    fixtures::Document spec = fixtures::labelled({"A", "B"});
    for (auto& p : spec.pages) {
        p.mediaBox = QRectF(100, 50, 595, 842);
        p.cropBox = QRectF(120, 70, 555, 802);
        p.rotation = rotation;
    }
    Canvas c(PdfDocument::open(fixtures::build(spec)));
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
    c.view->verticalScrollBar()->setValue(c.view->verticalScrollBar()->value() +
                                          int(c.at(0, box.center()).y()) - kView.height() / 2);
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
    // A4 fills the width less the margins (and the scroll bar).
    const double bar = v.verticalScrollBar()->isVisible() ? v.verticalScrollBar()->width() : 0;
    const QRectF first = v.pageRect(0);
    QVERIFY2(near(first.width(), kView.width() - bar - 2 * PageCanvas::pageMargin, 1.0),
             qPrintable(QString::number(first.width())));
    QVERIFY(near(first.top(), PageCanvas::pageMargin, 1.0));
    QVERIFY(near(v.pageRect(1).top() - first.bottom(), 2 * PageCanvas::pageMargin, 1.0));
    screens::save(c.grab(), QStringLiteral("canvas-20-pages-top"));

    // Zoom steps of the square root of two, out of automatic scaling.
    const double fitted = v.scaleFactor();
    v.zoomIn();
    QVERIFY(!v.autoScales());
    QVERIFY(near(v.scaleFactor(), fitted * std::sqrt(2.0), 1e-9));
    v.zoomOut();
    v.zoomOut();
    QVERIFY(near(v.scaleFactor(), fitted / std::sqrt(2.0), 1e-9));
    v.setScaleFactor(100);
    QCOMPARE(v.scaleFactor(), PageCanvas::maximumScale);
    v.setScaleFactor(0.01);
    QCOMPARE(v.scaleFactor(), PageCanvas::minimumScale);
    v.setScaleFactor(1.0);
    QVERIFY(near(v.pageRect(0).width(), 595, 1e-9));
    screens::save(c.grab(), QStringLiteral("canvas-actual-size"));
    v.setAutoScales(true);
    QVERIFY(near(v.scaleFactor(), fitted, 1e-9));

    // Scrolled: the page under the top third is current.
    c.model->go(7);
    QCOMPARE(c.model->currentPage(), 7);
    QVERIFY(near(v.pageRect(7).top(), PageCanvas::pageMargin, 1.0));
    v.verticalScrollBar()->setValue(v.verticalScrollBar()->value() + int(v.pageRect(7).height() * 0.9));
    QCOMPARE(c.model->currentPage(), 8);
    screens::save(c.grab(), QStringLiteral("canvas-20-pages-scrolled"));

    // Two pages side by side.
    v.setDisplayMode(PageCanvas::DisplayMode::TwoUp);
    const QRectF left = v.pageRect(8), right = v.pageRect(9);
    QVERIFY(near(left.top(), right.top(), 1e-6));
    QVERIFY(near(right.left() - left.right(), 2 * PageCanvas::pageMargin, 1.0));
    screens::save(c.grab(), QStringLiteral("canvas-two-up"));
}

KIVORA_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
