/*
 * Shows one small panel at a time that tells the user a target application is missing or outdated
 * and offers a way to get it. goster() drops the panel still held, builds a ZMTEkranView inside a
 * new dialog, sizes and centres it, and keeps it in a shared Holder that kapat() and mevcut() also
 * use. The view's buttons act through ZMTWorkspace and then call the callback given to the view,
 * which closes the dialog. Texts, direction and icon are settled when the panel is made, so a
 * change of language shows with the next goster().
 */
#include "ZMTPencere.h"

#include "ZMTMetin.h"
#include "ZMTWorkspace.h"

#include "UiKit/Symbol.h"
#include "UiKit/Theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A text for a label of the panel: in Arabic it starts with a right-to-left
// mark, so that a sentence beginning with a Latin name ("Ostrel غير مثبّت")
// still reads right to left.
QString shown(const QString& text) { return ZMTMetin::sagdanSola() ? QString(QChar(0x200F)) + text : text; }

// Word wrap makes the height depend on the width, which is why goster() measures the panel with
// heightForWidth().
QLabel* label(const QString& text, double points, QFont::Weight weight, bool secondary, const QString& name,
              QWidget* parent)
{
    auto* l = new QLabel(shown(text), parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(Theme::font(points, weight));
    if (secondary)
        Theme::setTextColor(l, Theme::secondary(l->palette()));
    return l;
}

QPushButton* button(const QString& text, const QString& symbol, bool prominent, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(shown(text), parent);
    b->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one that nobody had picked.
    b->setAutoDefault(false);
    b->setFont(Theme::font(13, prominent ? QFont::DemiBold : QFont::Normal));
    b->setMinimumHeight(30);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (prominent) {
        // Filled with the accent, as the prominent button of a panel is.
        const QColor accent = Theme::blue();
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px;"
                                        " padding: 5px 12px; }"
                                        "QPushButton:hover { background: %2; }"
                                        "QPushButton:pressed { background: %3; }")
                             .arg(accent.name(), accent.lighter(110).name(), accent.darker(115).name()));
    }
    if (!symbol.isEmpty())
        b->setIcon(Symbol::icon(symbol, 16, prominent ? QColor(Qt::white) : b->palette().buttonText().color()));
    return b;
}

// The panel, kept after it closes (only kapat() and the next goster() drop
// it). Never deleted once the application object is gone.
struct Holder {
    // A guarded pointer turns null by itself when the dialog is destroyed elsewhere, so the tests
    // on it do not meet a dead panel.
    QPointer<QDialog> panel;
    ~Holder()
    {
        // The holder is a static, destroyed at program exit, when an application object made in
        // main() is normally gone. Widgets cannot be deleted without it, so the panel is then left
        // to the end of the process.
        if (QCoreApplication::instance())
            delete panel.data();
    }
};

Holder& holder()
{
    static Holder h;
    return h;
}

} // namespace

// --- ZMTRozet ---

ZMTRozet::ZMTRozet(const ZMTUygulama& app, QWidget* parent) : QWidget(parent), m_symbol(app.simge)
{
    setObjectName(QStringLiteral("rozet"));
    // Asked once, when the panel is made, never while painting.
    ZMTWorkspace& ws = ZMTWorkspace::instance();
    // An installed application shows its own icon; without a path, or with a null icon,
    // paintEvent() draws a coloured tile with m_symbol. This is settled before the first layout
    // because sizeHint() depends on it.
    if (const auto path = ws.konum(app.bundleID))
        m_icon = ws.ikon(*path);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ZMTRozet::sizeHint() const { return m_icon.isNull() ? QSize(56, 56) : QSize(60, 60); }

void ZMTRozet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Centres the drawing when the widget is larger than its hint; at the hinted size the offset
    // is 0.
    const QRectF box(QPointF((width() - sizeHint().width()) / 2.0, (height() - sizeHint().height()) / 2.0),
                     QSizeF(sizeHint()));
    if (!m_icon.isNull()) {
        m_icon.paint(&p, box.toRect());
        return;
    }
    // From the top leading corner to the bottom trailing one.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QLinearGradient g(rtl ? box.topRight() : box.topLeft(), rtl ? box.bottomLeft() : box.bottomRight());
    g.setColorAt(0, QColor::fromRgbF(0.10f, 0.35f, 0.75f));
    g.setColorAt(1, QColor::fromRgbF(0.05f, 0.70f, 0.70f));
    QPainterPath tile;
    tile.addRoundedRect(box, 14, 14);
    p.fillPath(tile, g);
    // In the tile of 56 the glyph of 28 starts 14 in from each edge (centre 28 minus 14).
    const double glyph = 28;
    Symbol::paint(p, m_symbol, QRectF(box.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)), Qt::white,
                  Symbol::Weight::Semibold);
}

// --- ZMTEkranView ---

QString ZMTEkranView::aciklamaAnahtari(const ZMTUygulama& app)
{
    // The values are Turkish keys of the translation table, each to match its row there exactly;
    // the view passes the result to t(). An unknown slug gives app.ad, which t() returns unchanged
    // when the table has no such row.
    static const QHash<QString, QString> keys = {
        {QStringLiteral("ostrel"), QStringLiteral("Ostrel: iki panelli, hızlı dosya yöneticisi.")},
        {QStringLiteral("fenwip"),
         QStringLiteral("Fenwip: menü çubuğunda pano geçmişi, ekran görüntüsü ve dosya rafı.")},
        {QStringLiteral("hoxen"), QStringLiteral("Hoxen: resim ve videolar için hızlı görüntüleyici.")},
        {QStringLiteral("wimbel"), QStringLiteral("Wimbel: MacBook çentiğini canlı bir panele çevirir.")},
        {QStringLiteral("kivora"), QStringLiteral("Kivora: PDF birleştir, sıkıştır, OCR, imza.")},
        {QStringLiteral("gorran"),
         QStringLiteral("Gorran: fotoğraf arşivini tarihe göre düzenler, kopyaları ve benzerleri bulur.")},
        {QStringLiteral("tessin"), QStringLiteral("Tessin: diskte yer kaplayanları gösterir, güvenle temizler.")},
        {QStringLiteral("rablo"), QStringLiteral("Rablo: ekran kaydı ve video kırpma.")},
        {QStringLiteral("dunsel"), QStringLiteral("Dunsel: başka bir bilgisayara uzaktan bağlan ve yönet.")},
        {QStringLiteral("morvik"), QStringLiteral("Morvik: videoyu dönüştürür ve WhatsApp'a sığacak kadar küçültür.")},
    };
    return keys.value(app.slug, app.ad);
}

ZMTEkranView::ZMTEkranView(const ZMTEkran& ekran, std::function<void()> kapat, QWidget* parent)
    : QWidget(parent), m_ekran(ekran), m_kapat(std::move(kapat))
{
    setObjectName(QStringLiteral("zmtEkran"));
    const ZMTUygulama& app = ekran.uygulama;
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(24, 24, 24, 24);
    box->setSpacing(14);

    box->addWidget(new ZMTRozet(app, this), 0, Qt::AlignHCenter);
    // Anything other than kuruluDegil is treated as an outdated target.
    const bool missing = ekran.tur == ZMTEkran::kuruluDegil;
    box->addWidget(
        label(ZMTMetin::f(missing ? QStringLiteral("%@ kurulu değil") : QStringLiteral("%@ güncellenmeli"), app.ad), 20,
              QFont::Bold, false, QStringLiteral("baslik"), this));
    const QString description =
        missing ? ZMTMetin::t(aciklamaAnahtari(app))
                : ZMTMetin::f(QStringLiteral("Bu bağlantı için %@ uygulamasının yeni sürümü gerekir. Güncelleme "
                                             "ücretsizdir; uygulamayı açınca kendisi önerir."),
                              app.ad);
    box->addWidget(label(description, 12.5, QFont::Normal, true, QStringLiteral("aciklama"), this));

    // Runs last in the handlers, after the page or application has been opened. Each connect()
    // names this view as its context, so the handlers end with it and the captured pointer is
    // valid whenever they run. With an empty callback the buttons leave the panel open.
    auto done = [this] {
        if (m_kapat)
            m_kapat();
    };
    const QUrl page = app.sayfa();
    if (missing) {
        box->addWidget(label(ZMTMetin::t(QStringLiteral("Ücretsizdir; kurduktan sonra bu bağlantı kendiliğinden "
                                                        "çalışır.")),
                             11.5, QFont::Normal, true, QStringLiteral("not"), this));
        QPushButton* download = button(ZMTMetin::f(QStringLiteral("%@ sayfasından indir"), app.ad),
                                       QStringLiteral("arrow.down.circle.fill"), true, QStringLiteral("indir"), this);
        connect(download, &QPushButton::clicked, this, [page, done] {
            ZMTWorkspace::instance().acVarsayilan(page);
            done();
        });
        box->addWidget(download);
    } else {
        QPushButton* open =
            button(ZMTMetin::f(QStringLiteral("%@ uygulamasını aç ve güncelle"), app.ad),
                   QStringLiteral("arrow.triangle.2.circlepath"), true, QStringLiteral("acVeGuncelle"), this);
        const QString id = app.bundleID;
        connect(open, &QPushButton::clicked, this, [id, done] {
            ZMTWorkspace& ws = ZMTWorkspace::instance();
            // Looked up at the click, not when the panel was made. If the application has been
            // removed since, nothing is opened and the panel just closes.
            if (const auto path = ws.konum(id))
                ws.uygulamaAc(*path);
            done();
        });
        box->addWidget(open);
        QPushButton* download = button(ZMTMetin::f(QStringLiteral("%@ sayfasından indir"), app.ad), {}, false,
                                       QStringLiteral("indir"), this);
        connect(download, &QPushButton::clicked, this, [page, done] {
            ZMTWorkspace::instance().acVarsayilan(page);
            done();
        });
        box->addWidget(download);
    }

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto* close = new QPushButton(shown(ZMTMetin::t(QStringLiteral("Kapat"))), this);
    close->setObjectName(QStringLiteral("kapat"));
    close->setAutoDefault(false);
    close->setFont(Theme::font(13));
    connect(close, &QPushButton::clicked, this, done);
    row->addWidget(close);
    box->addLayout(row);
}

// --- ZMTPencere ---

namespace ZMTPencere {

void goster(const ZMTEkran& ekran)
{
    Holder& h = holder();
    // The old panel is closed at once but deleted by the event loop, because this call may come
    // from one of its own handlers. Clearing the pointer right away keeps the holder from offering
    // a panel that is due for deletion.
    if (h.panel) {
        h.panel->close();
        h.panel->deleteLater();
        h.panel = nullptr;
    }
    auto* panel = new QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    panel->setObjectName(QStringLiteral("zmtPanel"));
    panel->setModal(false);
    panel->setWindowTitle(QString());
    // Child widgets inherit this direction: ZMTRozet mirrors its gradient by it, and in Arabic the
    // close button moves to the left.
    panel->setLayoutDirection(ZMTMetin::sagdanSola() ? Qt::RightToLeft : Qt::LeftToRight);
    QPointer<QDialog> weak(panel);
    auto* view = new ZMTEkranView(
        ekran,
        [weak] {
            if (weak)
                weak->close();
        },
        panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    // Wrapped labels get their height only from the width they are given.
    layout->activate();
    const int w = 420;
    // The view's margins of 24 leave 372 of the 420 for text, and the height follows from how many
    // lines the wrapped texts need, which varies with the language. The layout's minimum height is
    // the lower limit.
    const int height = layout->hasHeightForWidth() ? layout->heightForWidth(w) : layout->sizeHint().height();
    panel->setFixedSize(w, std::max(height, layout->minimumSize().height()));
    // Without a screen the position is left to the window system. Otherwise the panel starts 210
    // to the left of the centre of the area free of menu bar and dock.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        panel->move(area.center() - QPoint(w / 2, panel->height() / 2));
    }
    h.panel = panel;
    panel->show();
    panel->raise();
    panel->activateWindow();
}

void kapat()
{
    Holder& h = holder();
    if (h.panel) {
        h.panel->close();
        h.panel->deleteLater();
    }
    h.panel = nullptr;
}

QDialog* mevcut()
{
    // Closing only hides the panel and leaves it held, so the visibility test is what tells an
    // open panel from a closed one.
    QDialog* p = holder().panel.data();
    return p && p->isVisible() ? p : nullptr;
}

} // namespace ZMTPencere
