#include "ZMTYapimci.h"

#include "UiKit/Theme.h"

#include <QVBoxLayout>

ZMTYapimci::ZMTYapimci(Qt::Alignment hizala, QWidget* parent) : QLabel(metin(), parent)
{
    // The line is drawn the same whatever is asked; its place comes from
    // the wrapper.
    (void)hizala;
    setObjectName(QStringLiteral("zmtYapimci"));
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFont(Theme::font(10.5, QFont::DemiBold));
    Theme::setTextColor(this, Theme::secondary(palette()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAlignment(Qt::AlignCenter);
    // Left to right even inside a mirrored window (set explicitly, the
    // window's direction no longer reaches it).
    setLayoutDirection(Qt::LeftToRight);
    // An empty credit still keeps its line's height.
    setMinimumHeight(fontMetrics().height());
}

QString ZMTYapimci::metin() { return QString::fromUtf8(ZMT_CREDIT_TEXT); }

QWidget* zmtYapimciAlti(QWidget* content)
{
    auto* wrapper = new QWidget;
    wrapper->setObjectName(QStringLiteral("zmtYapimciAlti"));
    auto* box = new QVBoxLayout(wrapper);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    if (content)
        box->addWidget(content, 1);
    auto* line = new QVBoxLayout;
    line->setContentsMargins(0, 6, 0, 6);
    line->addWidget(new ZMTYapimci(Qt::AlignHCenter, wrapper), 0, Qt::AlignHCenter);
    box->addLayout(line);
    return wrapper;
}
