#include "WatermarkPreview.h"

#include "UiKit/Shadow.h"
#include "UiKit/Theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int margin = 4; // room for the page's shadow

// The system grey of the bars, at 25 %.
QColor barColor() { return QColor::fromRgbF(0.557f, 0.557f, 0.576f, 0.25f); }

} // namespace

WatermarkPreview::WatermarkPreview(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void WatermarkPreview::setLook(const Look& look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

QRectF WatermarkPreview::pageRect() const { return QRectF((width() - pageWidth) / 2, margin, pageWidth, pageHeight); }

QSize WatermarkPreview::sizeHint() const { return {pageWidth + 2 * margin, pageHeight + 2 * margin}; }

QSize WatermarkPreview::minimumSizeHint() const { return sizeHint(); }

QFont WatermarkPreview::textFont(double size) { return Theme::font(size * 0.22, QFont::ExtraBold); }

void WatermarkPreview::paintPage(QPainter& p, const QRectF& page, const Look& look)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(page, Qt::white);

    // Nine bars of 3, 4 apart, every third one shorter, centred as a block.
    const double barsHeight = 9 * 3 + 8 * 4;
    const QPointF origin(page.center().x() - 50, page.center().y() - barsHeight / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(barColor());
    for (int i = 0; i < 9; ++i) {
        const double w = i % 3 == 2 ? 60 : 100;
        p.drawRoundedRect(QRectF(origin.x(), origin.y() + i * 7, w, 3), 1.5, 1.5);
    }

    QColor color = look.color.isValid() ? look.color : QColor(Qt::red);
    color.setAlphaF(float(std::clamp(color.alphaF() * look.opacity, 0.0, 1.0)));
    if (!look.text.isEmpty() && color.alpha() > 0) {
        // Cut at the page's edges, the edge itself kept sharp.
        p.setClipRect(page, Qt::IntersectClip);
        const QFont font = textFont(look.size);
        const QFontMetricsF metrics(font);
        const double w = metrics.horizontalAdvance(look.text);
        const double h = metrics.height();
        p.translate(page.center());
        if (look.diagonal)
            p.rotate(angle);
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRectF(-w / 2, -h / 2, w, h), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, look.text);
    }
    p.restore();
}

QImage WatermarkPreview::pageImage(const Look& look)
{
    QImage image(pageWidth, pageHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintPage(p, QRectF(0, 0, pageWidth, pageHeight), look);
    return image;
}

void WatermarkPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF page = pageRect();
    Shadow::Style shadow;
    shadow.opacity = 0.33;
    shadow.radius = 1;
    shadow.offset = {0, 0};
    Shadow::paint(p, page, 0, shadow);
    paintPage(p, page, m_look);
}
