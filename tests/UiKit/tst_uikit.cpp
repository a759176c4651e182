// The shared look: colours and fonts, the symbol badge, the card, the
// product page, the two motions, refresh coalescing and painted shadows.

#include "UiKit/Anim.h"
#include "UiKit/Brand.h"
#include "UiKit/Card.h"
#include "UiKit/IconBadge.h"
#include "UiKit/Labels.h"
#include "UiKit/Refresh.h"
#include "UiKit/Shadow.h"
#include "UiKit/Theme.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

// An object with one animatable number.
class Dial : public QObject {
    Q_OBJECT
    Q_PROPERTY(double level READ level WRITE setLevel)
public:
    double level() const { return m_level; }
    void setLevel(double v)
    {
        m_level = v;
        ++writes;
    }
    int writes = 0;

private:
    double m_level = 0;
};

int grey(QRgb px) { return qGray(px); }

// White, give or take the antialiasing of a line's edge.
bool whiteish(QRgb px) { return qAlpha(px) == 255 && qRed(px) >= 240 && qGreen(px) >= 240 && qBlue(px) >= 240; }

} // namespace

class TestUiKit : public QObject {
    Q_OBJECT

private slots:
    void themeColours_data();
    void themeColours();
    void themeFills();
    void themeFonts();
    void themeApply();

    void badgeGeometry();
    void badgePaintsRoundedGradientWithWhiteGlyph();
    void badgeFollowsSymbolAndColour();
    void badgeInsideAnotherWidget();

    void emptyCardFillsItsColumn();
    void cardStacksItsContent();

    void brandPage();

    void elidedLatinTextKeepsItsCutEnd_data();
    void elidedLatinTextKeepsItsCutEnd();

    void motionsAreOffForTests();
    void springCurve();
    void easeInOutCurve();
    void withSetsTheCurrentMotion();
    void runningAnimationIsReplaced();

    void coalescerFlushesOncePerTurn();
    void coalescerMarkDuringFlushComesNextTurn();
    void coalescerWatchesSignals();

    void shadowDarkensOutsideTheEdgeOnly();
    void shadowOnDenseScreen();
    void shadowNothingToPaint();
};

// ---- Theme -----------------------------------------------------------------

void TestUiKit::themeColours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::newRow("blue") << Theme::blue() << 0.17 << 0.47 << 0.98;
    QTest::newRow("navy") << Theme::navy() << 0.07 << 0.15 << 0.34;
    QTest::newRow("turquoise") << Theme::turquoise() << 0.09 << 0.78 << 0.80;
    QTest::newRow("teal") << Theme::teal() << 0.02 << 0.56 << 0.66;
    QTest::newRow("green") << Theme::green() << 0.19 << 0.78 << 0.46;
    QTest::newRow("orange") << Theme::orange() << 1.0 << 0.58 << 0.19;
    QTest::newRow("red") << Theme::red() << 0.95 << 0.29 << 0.33;
}

void TestUiKit::themeColours()
{
    QFETCH(QColor, colour);
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    QCOMPARE(colour.spec(), QColor::Rgb);
    QVERIFY(std::abs(colour.redF() - r) < 1e-3);
    QVERIFY(std::abs(colour.greenF() - g) < 1e-3);
    QVERIFY(std::abs(colour.blueF() - b) < 1e-3);
    QCOMPARE(colour.alpha(), 255);
}

void TestUiKit::themeFills()
{
    QPalette pal;
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    const QColor p = Theme::primary(0.05, pal);
    QCOMPARE(p.rgb(), QColor(0, 0, 0).rgb());
    QVERIFY(std::abs(p.alphaF() - 0.05) < 1e-3);
    // Secondary text: 55 % of the text over the window, opaque.
    const QColor s = Theme::secondary(pal);
    QCOMPARE(s.alpha(), 255);
    QVERIFY(std::abs(s.redF() - 0.45) < 0.01 && s.red() == s.green() && s.green() == s.blue());
    // A dark palette: light text gives a dimmed light grey.
    pal.setColor(QPalette::WindowText, QColor(255, 255, 255));
    pal.setColor(QPalette::Window, QColor(30, 30, 30));
    QVERIFY(Theme::secondary(pal).red() > 140 && Theme::secondary(pal).red() < 160);
    const QColor half = Theme::withAlpha(Theme::red(), 0.5);
    QCOMPARE(half.rgb(), Theme::red().rgb());
    QCOMPARE(half.alpha(), 128);
}

void TestUiKit::themeFonts()
{
    // A design point is a device-independent pixel, whatever the screen's
    // logical DPI: a 20-point font is as tall as a 20-pixel one.
    QFont px = QGuiApplication::font();
    px.setPixelSize(20);
    const QFont f = Theme::font(20);
    QVERIFY(std::abs(QFontMetricsF(f).height() - QFontMetricsF(px).height()) < 0.75);
    // Fractions are kept, weights applied.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    QVERIFY(std::abs(Theme::font(12.5).pointSizeF() * dpi / 72.0 - 12.5) < 1e-6);
    QCOMPARE(Theme::font(13, QFont::DemiBold).weight(), QFont::DemiBold);
    QFont g;
    Theme::setSize(g, 10.5);
    QVERIFY(std::abs(g.pointSizeF() * dpi / 72.0 - 10.5) < 1e-6);
}

void TestUiKit::themeApply()
{
    Theme::apply();
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const QPalette pal = QApplication::palette();
    QCOMPARE(pal.color(QPalette::Highlight), Theme::blue());
    QCOMPARE(pal.color(QPalette::HighlightedText), QColor(Qt::white));
    QCOMPARE(pal.color(QPalette::Link), Theme::blue());
    // A new widget takes the palette.
    QPushButton b;
    QCOMPARE(b.palette().color(QPalette::Highlight), Theme::blue());
}

// ---- IconBadge -------------------------------------------------------------

void TestUiKit::badgeGeometry()
{
    IconBadge b(QStringLiteral("plus"), Theme::blue(), 38);
    QCOMPARE(b.glyphSize(), 19.0);
    QVERIFY(std::abs(b.cornerRadius() - 10.64) < 1e-9);
    QCOMPARE(b.sizeHint(), QSize(38, 38));
    QCOMPARE(b.minimumSizeHint(), QSize(38, 38));
    QCOMPARE(b.size(), QSize(38, 38));
    // A layout does not stretch it.
    QWidget host;
    auto* lay = new QVBoxLayout(&host);
    auto* inLayout = new IconBadge(QStringLiteral("globe"), Theme::teal(), 28);
    lay->addWidget(inLayout);
    host.resize(300, 200);
    host.show();
    QCOMPARE(inLayout->size(), QSize(28, 28));
    // A fractional size gets the whole pixels that hold it.
    QCOMPARE(IconBadge(QStringLiteral("plus"), Theme::blue(), 28.5).sizeHint(), QSize(29, 29));
}

void TestUiKit::badgePaintsRoundedGradientWithWhiteGlyph()
{
    IconBadge b(QStringLiteral("plus"), Theme::blue(), 38);
    const QImage img = b.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(img.size(), QSize(38, 38));
    // The rounded corner is transparent, the glyph's centre white.
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(37, 37)), 0);
    QVERIFY2(whiteish(img.pixel(19, 19)), qPrintable(QColor(img.pixel(19, 19)).name(QColor::HexArgb)));
    // Beside the glyph, the badge colour: lighter at the top than at the
    // bottom, the colour itself near the bottom.
    const QColor top(img.pixel(5, 4)), bottom(img.pixel(5, 34));
    QCOMPARE(top.alpha(), 255);
    QVERIFY2(top.lightness() > bottom.lightness() + 10, qPrintable(top.name() + " " + bottom.name()));
    QVERIFY(std::abs(bottom.hue() - Theme::blue().hue()) <= 3);
    QVERIFY(std::abs(bottom.blue() - Theme::blue().blue()) <= 12);
    // Just inside the corner's curve the square is already cut away.
    QCOMPARE(qAlpha(img.pixel(1, 1)), 0);
    QVERIFY(qAlpha(img.pixel(19, 0)) > 200);
    screens::save(&b, QStringLiteral("iconbadge"));
}

void TestUiKit::badgeInsideAnotherWidget()
{
    // A badge placed inside a window is painted through the window's
    // backing store with an offset: its glyph must land in the badge.
    QWidget window;
    window.resize(200, 120);
    auto* b = new IconBadge(QStringLiteral("plus"), Theme::blue(), 38, &window);
    b->move(70, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage img = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(whiteish(img.pixel(70 + 19, 40 + 19)), qPrintable(QColor(img.pixel(89, 59)).name()));
    // And nowhere outside it.
    for (const QPoint p : {QPoint(19, 19), QPoint(150, 19), QPoint(89, 100)})
        QVERIFY(!whiteish(img.pixel(p)) || QColor(img.pixel(p)) == window.palette().color(QPalette::Window));
}

void TestUiKit::badgeFollowsSymbolAndColour()
{
    IconBadge b(QStringLiteral("plus"), Theme::green(), 30);
    QVERIFY(whiteish(b.grab().toImage().pixel(15, 15)));
    b.setSymbol(QStringLiteral("circle"));
    QCOMPARE(b.symbol(), QStringLiteral("circle"));
    // The circle's middle shows the badge, not the glyph.
    QVERIFY(!whiteish(b.grab().toImage().pixel(15, 15)));
    b.setColor(Theme::red());
    QCOMPARE(b.color(), Theme::red());
    const QColor px(b.grab().toImage().pixel(15, 27));
    QVERIFY2(px.red() > 200 && px.green() < 120, qPrintable(px.name()));

    // Painted without a widget, into a rectangle that is not square: a
    // centred square badge.
    QImage img(80, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        IconBadge::paint(p, QRectF(0, 0, 80, 40), QStringLiteral("plus"), Theme::navy());
    }
    QCOMPARE(qAlpha(img.pixel(10, 20)), 0);
    QCOMPARE(qAlpha(img.pixel(70, 20)), 0);
    QCOMPARE(qAlpha(img.pixel(22, 20)), 255);
    QVERIFY(whiteish(img.pixel(40, 20)));
}

// ---- Card ------------------------------------------------------------------

void TestUiKit::emptyCardFillsItsColumn()
{
    Card empty;
    QCOMPARE(empty.sizeHint().height(), 24);

    QWidget column;
    auto* lay = new QVBoxLayout(&column);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* card = new Card;
    lay->addWidget(card);
    lay->addStretch(1);
    column.resize(420, 300);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    QCOMPARE(card->width(), 420);
    QCOMPARE(card->height(), 24);

    // Painted: rounded corners, the window text at 5 % over the window.
    const QImage img = column.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor window = column.palette().color(QPalette::Window);
    const QColor text = column.palette().color(QPalette::WindowText);
    QCOMPARE(QColor(img.pixel(0, 0)), window);
    const QColor inside(img.pixel(210, 12));
    QVERIFY2(std::abs(inside.red() - (window.red() * 0.95 + text.red() * 0.05)) <= 1.5,
             qPrintable(inside.name() + " " + window.name()));
    QCOMPARE(QColor(img.pixel(210, 30)), window);
}

void TestUiKit::cardStacksItsContent()
{
    QWidget column;
    auto* lay = new QVBoxLayout(&column);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* card = new Card;
    auto* title = new QLabel(QStringLiteral("Gizlilik"));
    auto* text = new QLabel(QStringLiteral(
        "Belgelerin hiçbir sunucuya gönderilmez. OCR, sıkıştırma ve şifreleme tamamen bu bilgisayarda yapılır; "
        "tek ağ isteği güncelleme denetimidir."));
    text->setWordWrap(true);
    auto* button = new QPushButton(QStringLiteral("Yönet…"));
    card->addWidget(title);
    card->addWidget(text);
    card->addWidget(button);
    lay->addWidget(card);
    lay->addStretch(1);
    column.resize(420, 400);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));

    // Padded 12, stacked 8 apart, leading aligned.
    QCOMPARE(title->x(), 12);
    QCOMPARE(title->y(), 12);
    QCOMPARE(text->y(), title->geometry().bottom() + 1 + 8);
    QCOMPARE(button->y(), text->geometry().bottom() + 1 + 8);
    QCOMPARE(card->height(), button->geometry().bottom() + 1 + 12);
    // A wrapped text uses the card's whole width; a button keeps its own.
    QCOMPARE(text->x(), 12);
    QCOMPARE(text->width(), 420 - 24);
    QVERIFY(text->height() >= 2 * text->fontMetrics().height());
    QCOMPARE(button->width(), button->sizeHint().width());
    QCOMPARE(button->x(), 12);

    // A text that starts wrapping after it was added takes the width too.
    auto* late = new QLabel(QStringLiteral("Varsayılan uygulama yalnızca sen değiştirirsen değişir."));
    card->addWidget(late);
    QApplication::processEvents();
    QCOMPARE(late->width(), late->sizeHint().width());
    QVERIFY(late->width() < 420 - 24);
    late->setWordWrap(true);
    QApplication::processEvents();
    QApplication::processEvents();
    QCOMPARE(late->width(), 420 - 24);
    QCOMPARE(card->height(), late->geometry().bottom() + 1 + 12);

    // Right to left: the leading edge is the right one.
    column.setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    QCOMPARE(button->geometry().right(), 420 - 12 - 1);
    screens::save(&column, QStringLiteral("card"));
}

// ---- Brand -----------------------------------------------------------------

void TestUiKit::brandPage()
{
    const QUrl u = Brand::page();
    QVERIFY(u.isValid());
    QCOMPARE(u.scheme(), QStringLiteral("https"));
    QCOMPARE(u.path(), QStringLiteral("/kivora/"));
    QVERIFY(!u.host().isEmpty());
    QVERIFY(!u.hasQuery() && !u.hasFragment() && u.userInfo().isEmpty());
}

// ---- Labels ----------------------------------------------------------------

void TestUiKit::elidedLatinTextKeepsItsCutEnd_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<Qt::TextElideMode>("mode");
    QTest::newRow("left to right, cut at the end") << Qt::LeftToRight << Qt::ElideRight;
    QTest::newRow("right to left, cut at the end") << Qt::RightToLeft << Qt::ElideRight;
    QTest::newRow("right to left, cut in the middle") << Qt::RightToLeft << Qt::ElideMiddle;
}

// A Latin name in a window of either direction reads left to right: cut at
// its end, the "…" is its rightmost part; cut in the middle, both ends are
// letters. The letters are all "x", so that only the dots of the "…" leave
// the upper half of the x-height blank.
void TestUiKit::elidedLatinTextKeepsItsCutEnd()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(Qt::TextElideMode, mode);
    QWidget host;
    host.setLayoutDirection(direction);
    auto* label = new ElidedLabel(QString(60, QLatin1Char('x')) + QStringLiteral(".pdf"), &host);
    label->setElideMode(mode);
    label->setFont(Theme::font(13));
    label->setColor(Qt::black);
    label->setGeometry(0, 0, 160, label->sizeHint().height());
    host.resize(160, label->height());
    QVERIFY(label->shownText().contains(QChar(0x2026)));

    QImage img(label->size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    label->render(&img);
    const QFontMetrics fm = label->fontMetrics();
    // Rows of the upper half of the x-height, from the text's vertical
    // centring.
    const int baseline = (label->height() - fm.height()) / 2 + fm.ascent();
    const int top = baseline - fm.xHeight() + 1, bottom = baseline - fm.xHeight() / 2;
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    QVERIFY(right > left);
    const auto upperInk = [&](int from, int to) {
        for (int y = top; y <= bottom; ++y)
            for (int x = from; x <= to; ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    const int dots = fm.horizontalAdvance(QChar(0x2026)) / 2;
    QVERIFY(upperInk(left, left + dots));
    QCOMPARE(upperInk(right - dots, right), mode != Qt::ElideRight);
    // At the leading edge of its space.
    if (direction == Qt::RightToLeft)
        QVERIFY(right >= img.width() - 4);
    else
        QVERIFY(left <= 3);
}

// ---- Anim ------------------------------------------------------------------

void TestUiKit::motionsAreOffForTests()
{
    if (qEnvironmentVariableIsSet("KIVORA_TEST_ANIMATE"))
        QSKIP("the animated child run");
    QVERIFY(!Anim::enabled());
    QCOMPARE(Anim::spring().milliseconds, 450);
    QCOMPARE(Anim::easeInOut().milliseconds, 200);
    QCOMPARE(Anim::duration(Anim::spring()), 0);
    QCOMPARE(Anim::duration(Anim::easeInOut()), 0);
    // Values are set at once.
    Dial d;
    QCOMPARE(Anim::animate(&d, "level", 3.5, Anim::spring()), nullptr);
    QCOMPARE(d.level(), 3.5);
}

void TestUiKit::springCurve()
{
    const QEasingCurve c = Anim::spring().curve;
    QCOMPARE(c.valueForProgress(0.0), 0.0);
    QVERIFY(std::abs(c.valueForProgress(1.0) - 1.0) < 1e-12);
    double last = 0;
    for (int i = 1; i <= 1000; ++i) {
        const double v = c.valueForProgress(i / 1000.0);
        QVERIFY2(v >= last, qPrintable(QString::number(i)));
        QVERIFY(v <= 1.0 + 1e-12);
        last = v;
    }
    // Critically damped, response 0.3 s: f(t) = 1 − (1 + ωt)e^(−ωt), ω = 2π/0.3,
    // over 450 ms. Half way (225 ms) it has covered about 95 %.
    const double w = 2 * M_PI / 0.3;
    const auto f = [w](double t) { return 1 - (1 + w * t) * std::exp(-w * t); };
    QVERIFY(std::abs(c.valueForProgress(0.5) - f(0.225) / f(0.45)) < 1e-9);
    QVERIFY(c.valueForProgress(0.5) > 0.94 && c.valueForProgress(0.5) < 0.96);
    // A copy keeps the curve.
    const QEasingCurve copy = c;
    QCOMPARE(copy.valueForProgress(0.25), c.valueForProgress(0.25));
}

void TestUiKit::easeInOutCurve()
{
    const QEasingCurve c = Anim::easeInOut().curve;
    QVERIFY(std::abs(c.valueForProgress(0)) < 1e-6);
    QVERIFY(std::abs(c.valueForProgress(1) - 1) < 1e-6);
    QVERIFY(std::abs(c.valueForProgress(0.5) - 0.5) < 1e-3);
    double last = 0;
    for (int i = 1; i <= 200; ++i) {
        const double t = i / 200.0, v = c.valueForProgress(t);
        QVERIFY(v >= last - 1e-9);
        // Symmetric about the middle.
        QVERIFY(std::abs(v + c.valueForProgress(1 - t) - 1) < 2e-3);
        last = v;
    }
    // Slow at both ends: (0.42, 0) and (0.58, 1) give about 0.02 at 10 %.
    QVERIFY(c.valueForProgress(0.1) < 0.04);
    QVERIFY(c.valueForProgress(0.9) > 0.96);
}

void TestUiKit::withSetsTheCurrentMotion()
{
    QVERIFY(!Anim::current());
    int inner = -1, outer = -1, after = -1;
    Anim::with(Anim::spring(), [&] {
        outer = Anim::current() ? Anim::current()->milliseconds : -1;
        Anim::with(Anim::easeInOut(), [&] { inner = Anim::current()->milliseconds; });
        after = Anim::current() ? Anim::current()->milliseconds : -1;
    });
    QCOMPARE(outer, 450);
    QCOMPARE(inner, 200);
    QCOMPARE(after, 450);
    QVERIFY(!Anim::current());
}

void TestUiKit::runningAnimationIsReplaced()
{
    if (!Anim::enabled()) {
        // Animations are off in this process: run this case in a child
        // process that has them on.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("KIVORA_NO_ANIMATION"));
        env.insert(QStringLiteral("KIVORA_TEST_ANIMATE"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("runningAnimationIsReplaced")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
        return;
    }
    Dial d;
    QVariantAnimation* first = Anim::animate(&d, "level", 10.0, Anim::easeInOut());
    QVERIFY(first);
    QCOMPARE(first->duration(), 200);
    QPointer<QVariantAnimation> watch(first);
    QVariantAnimation* second = Anim::animate(&d, "level", -4.0, Anim::spring());
    QVERIFY(second);
    QVERIFY(watch.isNull()); // the first one is gone
    QCOMPARE(second->duration(), 450);
    QPointer<QVariantAnimation> watchSecond(second);
    QTRY_VERIFY_WITH_TIMEOUT(watchSecond.isNull(), 10000); // deleted when done
    QCOMPARE(d.level(), -4.0);
    // A later change starts from where it is.
    QVERIFY(Anim::animate(&d, "level", 1.0, Anim::easeInOut()));
    QTRY_COMPARE_WITH_TIMEOUT(d.level(), 1.0, 10000);
}

// ---- Coalescer -------------------------------------------------------------

void TestUiKit::coalescerFlushesOncePerTurn()
{
    QList<quint32> flushes;
    Coalescer c([&](quint32 bits) { flushes << bits; });
    QApplication::processEvents();
    QVERIFY(flushes.isEmpty()); // nothing marked, nothing delivered
    for (int i = 0; i < 60; ++i)
        c.mark(i % 2 ? 0x1 : 0x4);
    c.mark(0x10);
    QCOMPARE(c.pending(), quint32(0x15));
    QVERIFY(flushes.isEmpty()); // not before the turn ends
    QApplication::processEvents();
    QCOMPARE(flushes, QList<quint32>{0x15});
    QCOMPARE(c.pending(), quint32(0));
    QApplication::processEvents();
    QCOMPARE(flushes.size(), 1);

    // Delivered on demand: the turn's scheduled call then has nothing left.
    c.mark(0x2);
    c.flushNow();
    QCOMPARE(flushes.last(), quint32(0x2));
    QApplication::processEvents();
    QCOMPARE(flushes.size(), 2);
    // Marks after that are not lost.
    c.mark(0x8);
    QApplication::processEvents();
    QCOMPARE(flushes.last(), quint32(0x8));
    QCOMPARE(flushes.size(), 3);

    // Gone before its turn: no flush, no crash.
    int late = 0;
    auto* gone = new Coalescer([&](quint32) { ++late; });
    gone->mark(1);
    delete gone;
    QApplication::processEvents();
    QCOMPARE(late, 0);
}

void TestUiKit::coalescerMarkDuringFlushComesNextTurn()
{
    QList<quint32> flushes;
    Coalescer* self = nullptr;
    Coalescer c([&](quint32 bits) {
        flushes << bits;
        if (bits == 0x1)
            self->mark(0x2); // a view that changes the model while refreshing
    });
    self = &c;
    c.mark(0x1);
    QApplication::processEvents();
    QCOMPARE(flushes, QList<quint32>{0x1});
    QApplication::processEvents();
    QCOMPARE(flushes, (QList<quint32>{0x1, 0x2}));
}

void TestUiKit::coalescerWatchesSignals()
{
    QList<quint32> flushes;
    Coalescer c([&](quint32 bits) { flushes << bits; });
    QObject a, b;
    c.watch(&a, &QObject::objectNameChanged, 0x1);
    c.watch(&b, &QObject::objectNameChanged, 0x20);
    a.setObjectName(QStringLiteral("x"));
    a.setObjectName(QStringLiteral("y"));
    b.setObjectName(QStringLiteral("z"));
    QApplication::processEvents();
    QCOMPARE(flushes, QList<quint32>{0x21});
}

// ---- Shadow ----------------------------------------------------------------

void TestUiKit::shadowDarkensOutsideTheEdgeOnly()
{
    const Shadow::Style style; // black 15 %, radius 6, 2 down
    QCOMPARE(Shadow::reach(style), 14.0);
    QImage img(240, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    const QRectF shape(60, 50, 120, 80);
    {
        QPainter p(&img);
        Shadow::paint(p, shape, 10, style);
    }
    // Just outside each edge it is darker than the page; more so below
    // (the shadow falls 2 down) than above.
    const int below = grey(img.pixel(120, 132)), above = grey(img.pixel(120, 47));
    const int left = grey(img.pixel(57, 90)), right = grey(img.pixel(182, 90));
    QVERIFY2(below < 250 && above < 254 && left < 252 && right < 252,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(below).arg(above).arg(left).arg(right)));
    QVERIFY(below < above);
    QVERIFY(std::abs(left - right) <= 1);
    // Never darker than black at 15 %.
    int darkest = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            darkest = std::min(darkest, grey(img.pixel(x, y)));
    QVERIFY2(darkest >= int(255 * 0.85) - 1, qPrintable(QString::number(darkest)));
    // It fades out: nothing beyond its reach.
    const QRectF reach = shape.adjusted(-14, -14, 14, 14);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!reach.contains(QPointF(x + 0.5, y + 0.5)))
                QCOMPARE(img.pixel(x, y), QColor(Qt::white).rgba());
    // Fading: the farther out, the lighter.
    QVERIFY(grey(img.pixel(120, 131)) <= grey(img.pixel(120, 135)));
    QVERIFY(grey(img.pixel(120, 135)) <= grey(img.pixel(120, 140)));
    screens::save(img, QStringLiteral("shadow"));
}

void TestUiKit::shadowOnDenseScreen()
{
    // At twice the density the shadow covers the same points.
    const Shadow::Style style{0.3, 5, {0, 2}};
    QImage one(200, 160, QImage::Format_ARGB32_Premultiplied);
    one.fill(Qt::white);
    QImage two(400, 320, QImage::Format_ARGB32_Premultiplied);
    two.setDevicePixelRatio(2);
    two.fill(Qt::white);
    {
        QPainter p(&one);
        Shadow::paint(p, QRectF(50, 40, 100, 60), 8, style);
        QPainter q(&two);
        Shadow::paint(q, QRectF(50, 40, 100, 60), 8, style);
    }
    for (const QPoint& pt : {QPoint(100, 102), QPoint(47, 70), QPoint(100, 38), QPoint(10, 10)}) {
        const int a = grey(one.pixel(pt)), b = grey(two.pixel(pt * 2));
        QVERIFY2(std::abs(a - b) <= 6,
                 qPrintable(QStringLiteral("%1,%2: %3 %4").arg(pt.x()).arg(pt.y()).arg(a).arg(b)));
    }
    QCOMPARE(two.pixel(20, 20), QColor(Qt::white).rgba());
}

void TestUiKit::shadowNothingToPaint()
{
    QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        Shadow::paint(p, QRectF(10, 10, 0, 30), 4, {});
        Shadow::paint(p, QRectF(10, 10, 30, 30), 4, {0.0, 6, {0, 2}});
    }
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            QCOMPARE(img.pixel(x, y), QColor(Qt::white).rgba());
}

int main(int argc, char** argv)
{
    // Tests see final states at once, except the child run that checks the
    // animations themselves.
    isolation::setUp();
    if (qEnvironmentVariableIsSet("KIVORA_TEST_ANIMATE"))
        qunsetenv("KIVORA_NO_ANIMATION");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestUiKit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_uikit.moc"
