#include "BusyOverlay.h"

#include "Spinner.h"
#include "Theme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

class BusyCard : public QWidget {
public:
    explicit BusyCard(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        p.fillPath(shape, Theme::withAlpha(palette().color(QPalette::Window).lighter(104), 0.975));
        p.setPen(QPen(Theme::primary(0.10, palette()), 0.8));
        p.drawPath(shape);
    }
};

} // namespace

BusyOverlay::BusyOverlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("busyOverlay"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Takes the pointer: nothing beneath it (the canvas, the chips) is
    // reachable while it shows.
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);

    m_card = new BusyCard(this);
    m_card->setObjectName(QStringLiteral("busyCard"));
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    m_spinner = new Spinner(Spinner::Look::Ring, 32, m_card);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    column->addWidget(m_spinner, 0, Qt::AlignHCenter);
    m_bar = new QProgressBar(m_card);
    m_bar->setObjectName(QStringLiteral("busyProgress"));
    m_bar->setRange(0, barSteps);
    m_bar->setTextVisible(false);
    m_bar->setFixedWidth(220);
    m_bar->setFixedHeight(6);
    m_bar->hide();
    column->addWidget(m_bar, 0, Qt::AlignHCenter);
    m_text = new QLabel(m_card);
    m_text->setObjectName(QStringLiteral("busyText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFont(Theme::font(13, QFont::Medium));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    column->addWidget(m_text, 0, Qt::AlignHCenter);
}

void BusyOverlay::setText(const QString& text)
{
    m_text->setText(text);
    placeCard();
}

QString BusyOverlay::text() const { return m_text->text(); }

void BusyOverlay::setProgress(std::optional<double> progress)
{
    if (progress) {
        const double v = std::isfinite(*progress) ? std::clamp(*progress, 0.0, 1.0) : 0.0;
        m_bar->setValue(int(std::lround(v * barSteps)));
        m_spinner->hide();
        m_bar->show();
    } else {
        m_bar->hide();
        m_spinner->show();
    }
    placeCard();
}

void BusyOverlay::placeCard()
{
    m_card->layout()->activate();
    QSize s = m_card->sizeHint();
    const int room = std::max(0, width() - 32);
    if (s.width() > room && room > 0) {
        s.setWidth(room);
        if (m_card->layout()->hasHeightForWidth())
            s.setHeight(m_card->layout()->heightForWidth(room));
    }
    m_card->setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, s, rect()));
}

void BusyOverlay::resizeEvent(QResizeEvent*) { placeCard(); }

void BusyOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.18f));
}

bool BusyOverlay::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // Swallowed: never handed on to the canvas's parent either.
        event->accept();
        return true;
    default: return QWidget::event(event);
    }
}
