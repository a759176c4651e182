/*
 * Shows the state of family actions in two forms: a menu item that runs one action when chosen,
 * and a list that only displays several. Both ask ZMTBaglanti::durum() while being built and keep
 * the answer, so a later install shows in the list after yenile() and in a menu only with a new
 * item. Running goes from QAction::triggered to tikla(), which fetches the files at that moment
 * and hands them to ZMTBaglanti::calistir().
 */
#include "ZMTMenuOgesi.h"

#include "ZMTBaglanti.h"
#include "ZMTMetin.h"
#include "ZMTPencere.h"

#include "UiKit/Symbol.h"
#include "UiKit/SymbolView.h"
#include "UiKit/Theme.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// U+200F is the right-to-left mark; in Arabic it keeps a text that starts with a Latin name
// reading from the right.
QString shown(const QString& text) { return ZMTMetin::sagdanSola() ? QString(QChar(0x200F)) + text : text; }

} // namespace

// --- ZMTMenuOgesi ---

ZMTMenuOgesi::ZMTMenuOgesi(QObject* parent) : QAction(parent)
{
    connect(this, &QAction::triggered, this, &ZMTMenuOgesi::tikla);
}

ZMTMenuOgesi::ZMTMenuOgesi(const ZMTEylem& eylem, std::function<QList<QUrl>()> dosyalar, QObject* parent)
    : QAction(eylem.baslik(), parent), m_eylem(eylem)
{
    // An empty supplier leaves the member's default, which returns no files. tikla() calls
    // m_dosyalar without a test, and calling an empty std::function throws.
    if (dosyalar)
        m_dosyalar = std::move(dosyalar);
    // The state when the item is made; it is not refreshed later.
    if (ZMTBaglanti::durum(eylem) == ZMTBaglanti::Durum::hazir) {
        m_simge = eylem.simge;
    } else {
        // An outdated target gets the same word as a missing one.
        m_simge = QStringLiteral("arrow.down.circle");
        setToolTip(ZMTMetin::f(QStringLiteral("%@ kurulu değil"), eylem.hedef.ad));
    }
    setIcon(Symbol::icon(m_simge, 16, Theme::secondary()));
    connect(this, &QAction::triggered, this, &ZMTMenuOgesi::tikla);
}

void ZMTMenuOgesi::tikla()
{
    if (!m_eylem)
        return;
    const QList<QUrl> files = m_dosyalar();
    // Asked again: the target may have been installed since.
    ZMTBaglanti::calistir(*m_eylem, files);
}

// --- ZMTEylemListesi ---

ZMTEylemListesi::ZMTEylemListesi(QList<ZMTEylem> eylemler, QList<QUrl> dosyalar, QWidget* parent)
    : QWidget(parent), m_eylemler(std::move(eylemler)), m_dosyalar(std::move(dosyalar))
{
    setObjectName(QStringLiteral("zmtEylemListesi"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFixedWidth(440);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(16, 16, 16, 16);
    box->setSpacing(8);
    // Comes last because yenile() works on the layout installed above.
    yenile();
}

QString ZMTEylemListesi::baslik() const
{
    QString heading = ZMTMetin::t(QStringLiteral("Birlikte Çalış"));
    if (m_dosyalar.size() == 1) {
        const QUrl& f = m_dosyalar.first();
        heading += QStringLiteral(" — ") + QFileInfo(f.isLocalFile() ? f.toLocalFile() : f.path()).fileName();
    }
    return heading;
}

void ZMTEylemListesi::yenile()
{
    auto* box = static_cast<QVBoxLayout*>(layout());
    // takeAt() hands the item over, and deleting a layout does not delete its widgets: they are
    // children of this list, so each one is deleted by hand. For a row the item is the layout
    // itself, emptied first. Deleting at once, not with deleteLater(), keeps durumlar() from
    // finding old labels.
    while (QLayoutItem* item = box->takeAt(0)) {
        if (QWidget* w = item->widget())
            delete w;
        else if (QLayout* l = item->layout()) {
            while (QLayoutItem* inner = l->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        delete item;
    }

    auto* heading = new QLabel(shown(baslik()), this);
    heading->setObjectName(QStringLiteral("baslik"));
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(Theme::font(13, QFont::Bold));
    heading->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    box->addWidget(heading);

    for (const ZMTEylem& e : m_eylemler) {
        // Asked when the row is made, never while painting.
        const ZMTBaglanti::Durum state = ZMTBaglanti::durum(e);
        // A missing and an outdated target share the orange symbol here; only the status text
        // tells them apart.
        const bool ready = state == ZMTBaglanti::Durum::hazir;
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->setContentsMargins(0, 0, 0, 0);
        auto* icon = new SymbolView(ready ? e.simge : QStringLiteral("arrow.down.circle"), 16,
                                    ready ? Theme::blue() : Theme::orange(), this);
        icon->setObjectName(QStringLiteral("simge"));
        icon->setFixedWidth(18);
        row->addWidget(icon, 0, Qt::AlignVCenter);
        auto* title = new QLabel(shown(e.baslik()), this);
        title->setObjectName(QStringLiteral("eylem"));
        title->setTextFormat(Qt::PlainText);
        title->setFont(Theme::font(13));
        row->addWidget(title, 0, Qt::AlignVCenter);
        row->addSpacing(12);
        row->addStretch(1);
        QString status;
        switch (state) {
        case ZMTBaglanti::Durum::hazir: status = QString(QChar(0x2713)); break;
        case ZMTBaglanti::Durum::kuruluDegil:
            status = ZMTMetin::f(QStringLiteral("%@ kurulu değil"), e.hedef.ad);
            break;
        case ZMTBaglanti::Durum::eskiSurum: status = ZMTMetin::f(QStringLiteral("%@ güncellenmeli"), e.hedef.ad); break;
        }
        auto* statusLabel = new QLabel(shown(status), this);
        statusLabel->setObjectName(QStringLiteral("durum"));
        statusLabel->setTextFormat(Qt::PlainText);
        statusLabel->setFont(Theme::font(11.5));
        Theme::setTextColor(statusLabel, Theme::secondary(palette()));
        row->addWidget(statusLabel, 0, Qt::AlignVCenter);
        box->addLayout(row);
    }
    // The new rows must be laid out before adjustSize() reads the size hint; the width stays at
    // 440 and only the height follows.
    box->activate();
    adjustSize();
}

QStringList ZMTEylemListesi::durumlar() const
{
    QStringList out;
    // Found by object name, so a renamed label would vanish from the result. In Arabic the texts
    // include the mark added by shown().
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("durum")))
        out.append(l->text());
    return out;
}
