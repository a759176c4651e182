/*
 * Maps the updater's state to one page of a stacked widget and hides the whole strip when there is
 * nothing to show. The constructor builds every page once, and after that refresh() only picks a
 * page and fills in its text or progress. It runs on the updater's signals and on language or
 * direction changes, so the buttons never touch the display themselves: they change the updater,
 * whose signal leads back to refresh(). The chosen face also decides the size hint and the
 * background colour.
 */
#include "UpdateBanner.h"

#include "Update/Core/Updater.h"

#include "UiKit/Spinner.h"
#include "UiKit/SymbolView.h"
#include "UiKit/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Plain text format keeps QLabel from guessing at rich text, so a version string that comes from
// the feed is shown literally even if it contains markup.
QLabel* plainLabel(QWidget* parent, double points, QFont::Weight weight = QFont::Normal)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Theme::font(points, weight));
    return l;
}

QHBoxLayout* faceLayout(QWidget* face, int spacing)
{
    auto* h = new QHBoxLayout(face);
    h->setContentsMargins(10, 10, 10, 10);
    h->setSpacing(spacing);
    return h;
}

} // namespace

UpdateBanner::UpdateBanner(Updater& updater, QWidget* parent)
    : QFrame(parent), m_updater(&updater), m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("updateBanner"));
    setMaximumWidth(360);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Pages must be added in the order of the Face enum, because refresh() uses the face's number
    // as the page index: the empty page is None (0) and the spinner page is InstallingFace (3).
    root->addWidget(m_stack);

    // Nothing to show.
    m_stack->addWidget(new QWidget(m_stack));

    // A release is available.
    auto* available = new QWidget(m_stack);
    auto* a = faceLayout(available, 8);
    a->addWidget(new SymbolView(QStringLiteral("arrow.down.circle.fill"), 16, Theme::turquoise(), available));
    m_announcement = plainLabel(available, 12, QFont::DemiBold);
    a->addWidget(m_announcement);
    a->addStretch(1);
    m_later = new QPushButton(available);
    m_later->setObjectName(QStringLiteral("later"));
    // Without this, a push button inside a dialog becomes auto-default and could be triggered by
    // Enter.
    m_later->setAutoDefault(false);
    a->addWidget(m_later);
    m_update = new QPushButton(available);
    m_update->setObjectName(QStringLiteral("update"));
    m_update->setAutoDefault(false);
    QPalette p = m_update->palette();
    // The Disabled group is left alone, so a disabled button would keep the style's usual greyed
    // look.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Button, Theme::blue());
        p.setColor(g, QPalette::ButtonText, Qt::white);
    }
    m_update->setPalette(p);
    a->addWidget(m_update);
    for (QPushButton* b : {m_later, m_update})
        b->setFont(Theme::font(11));
    m_stack->addWidget(available);

    // Downloading.
    auto* downloading = new QWidget(m_stack);
    auto* d = faceLayout(downloading, 6);
    m_downloading = plainLabel(downloading, 12);
    d->addWidget(m_downloading);
    m_progress = new QProgressBar(downloading);
    // Thousandths instead of percent let the bar move in finer steps; refresh() scales the
    // fraction to match this range.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    d->addWidget(m_progress, 1);
    m_stack->addWidget(downloading);

    // Installing.
    auto* installing = new QWidget(m_stack);
    auto* i = faceLayout(installing, 6);
    i->addWidget(new Spinner(Spinner::Look::Arc, 16, installing));
    m_installing = plainLabel(installing, 12);
    i->addWidget(m_installing);
    i->addStretch(1);
    m_stack->addWidget(installing);

    connect(m_later, &QPushButton::clicked, this, [this] {
        if (m_updater)
            m_updater->setBannerDismissed(true);
    });
    // Returns at once; the banner follows the state the install sets.
    connect(m_update, &QPushButton::clicked, this, [this] {
        // The call is queued for the next pass of the event loop, so the click handler is finished
        // before install() starts changing state. The updater is the timer's context object, and
        // the QPointer is tested again, so nothing runs if it is destroyed in between.
        QPointer<Updater> u = m_updater;
        QTimer::singleShot(0, u, [u] {
            if (u)
                u->install();
        });
    });
    connect(&updater, &Updater::stateChanged, this, &UpdateBanner::refresh);
    connect(&updater, &Updater::bannerDismissedChanged, this, &UpdateBanner::refresh);
    retranslate();
    refresh();
}

void UpdateBanner::retranslate()
{
    m_later->setText(tr("Sonra"));
    m_update->setText(tr("Güncelle"));
    m_downloading->setText(tr("İndiriliyor…"));
    m_installing->setText(tr("Kuruluyor; birazdan yeniden açılacak…"));
    // The announcement holds a version number as well as translated words, so refresh() is what
    // rebuilds it in the new language.
    refresh();
}

void UpdateBanner::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        refresh();
    QFrame::changeEvent(event);
}

// Computes everything from the updater on each call, so it can be called at any time and in any
// order. If the updater is gone, the face stays None and the strip hides.
void UpdateBanner::refresh()
{
    Face face = None;
    if (m_updater) {
        const Updater::State& s = m_updater->state();
        if (const auto* a = std::get_if<Updater::Available>(&s)) {
            // Dismissal hides only the announcement. A download started elsewhere, such as from
            // the settings tab, still brings the strip back.
            if (!m_updater->bannerDismissed()) {
                face = AvailableFace;
                m_announcement->setText(tr("Yeni sürüm %1 hazır").arg(a->release.surum));
            }
        } else if (const auto* d = std::get_if<Updater::Downloading>(&s)) {
            face = DownloadingFace;
            // Clamped before scaling: 0.375 gives 375, and a fraction of 1.2 gives 1000 instead of
            // a value the bar would reject as out of range.
            m_progress->setValue(qRound(qBound(0.0, d->fraction, 1.0) * 1000));
        } else if (std::holds_alternative<Updater::Installing>(s)) {
            face = InstallingFace;
        }
    }
    const Qt::Alignment side = Qt::AlignAbsolute | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
    for (QLabel* l : {m_announcement, m_downloading, m_installing})
        l->setAlignment(side | Qt::AlignVCenter);
    m_face = face;
    m_stack->setCurrentIndex(int(face));
    setVisible(face != None);
    // The size hint depends on the current page, so the surrounding layout must be told to ask for
    // it again; the repaint is needed because the fill colour depends on the face.
    updateGeometry();
    update();
}

QSize UpdateBanner::sizeHint() const
{
    // QStackedWidget's own hint covers the largest of its pages, so the current page is asked
    // instead and the strip fits what it shows. The width is capped at the same 360 as the maximum
    // width: a page wanting 412 reports 360.
    const QSize s = m_stack->currentWidget()->sizeHint();
    return {qMin(360, s.width()), s.height()};
}

void UpdateBanner::paintEvent(QPaintEvent*)
{
    if (m_face == None)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill =
        m_face == AvailableFace ? Theme::withAlpha(Theme::turquoise(), 0.12) : Theme::withAlpha(Theme::blue(), 0.1);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    p.fillPath(path, fill);
}
