#include "WatermarkUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"
#include "Tools/Ui/WatermarkPreview.h"

#include "Tools/Core/ToolWorks.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace ToolControls;

QColor WatermarkUnit::color() const { return QColor::fromRgbF(0.85f, 0.30f, 0.60f); }

QColor WatermarkOptions::systemRed() { return QColor::fromRgbF(1.0f, 0.23f, 0.19f); }

WatermarkOptions WatermarkOptions::initial()
{
    WatermarkOptions o;
    o.wmText = WatermarkUnit::tr("ASLI GİBİDİR");
    o.wmColor = systemRed();
    return o;
}

void WatermarkUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    ToolPanel* p = &panel;
    m_text = field(tr("Yazı"), p);
    addNamed(column, m_text, "wmText");
    QObject::connect(m_text, &QLineEdit::textEdited, p,
                     [p](const QString& t) { p->edit([&](ToolState& s) { s.wmText = t; }); });
    auto* presets = new QWidget(p);
    auto* ph = new QHBoxLayout(presets);
    ph->setContentsMargins(0, 0, 0, 0);
    ph->setSpacing(6);
    const QStringList texts{tr("ASLI GİBİDİR"), tr("TASLAK"), tr("GİZLİDİR"), tr("ÖRNEKTİR")};
    for (int i = 0; i < texts.size(); ++i) {
        QAbstractButton* b = smallButton(texts[i], presets);
        b->setObjectName(QStringLiteral("preset.%1").arg(i));
        ph->addWidget(b);
        const QString text = texts[i];
        QObject::connect(b, &QAbstractButton::clicked, p,
                         [p, text] { p->edit([&](ToolState& s) { s.wmText = text; }); });
    }
    ph->addStretch(1);
    addNamed(column, presets, "presets");
    m_opacity = new Slider(0.05, 0.6, p);
    QWidget* opacityRow = addNamed(column, labelled(tr("Saydamlık"), m_opacity, p, true), "wmOpacityRow");
    QObject::connect(m_opacity, &Slider::moved, p, [p](double v) { p->edit([&](ToolState& s) { s.wmOpacity = v; }); });
    m_size = new Slider(24, 140, p);
    QWidget* sizeRow = addNamed(column, labelled(tr("Boyut"), m_size, p, true), "wmSizeRow");
    QObject::connect(m_size, &Slider::moved, p, [p](double v) { p->edit([&](ToolState& s) { s.wmSize = v; }); });
    // The two sliders start at the same place.
    QList<QLabel*> labels;
    for (QWidget* row : {opacityRow, sizeRow})
        labels << row->findChild<QLabel*>(QStringLiteral("label"));
    int widest = 0;
    for (QLabel* l : std::as_const(labels))
        widest = std::max(widest, l->sizeHint().width());
    for (QLabel* l : std::as_const(labels))
        l->setMinimumWidth(widest);
    auto* colorRow = new QWidget(p);
    auto* ch = new QHBoxLayout(colorRow);
    ch->setContentsMargins(0, 0, 0, 0);
    ch->setSpacing(10);
    ch->addWidget(new Text(tr("Renk"), 13, colorRow));
    m_color = new ColorWell(colorRow);
    m_color->setObjectName(QStringLiteral("wmColor"));
    m_color->setAccessibleName(tr("Renk"));
    ch->addWidget(m_color);
    ch->addSpacing(18);
    m_diagonal = toggle(tr("Çapraz"), colorRow);
    m_diagonal->setObjectName(QStringLiteral("wmDiagonal"));
    ch->addWidget(m_diagonal);
    ch->addStretch(1);
    addNamed(column, colorRow, "wmColorRow");
    QObject::connect(m_color, &QAbstractButton::clicked, p, [p] {
        if (std::optional<QColor> c = Prompts::instance().color(p->state().wmColor, p->window()))
            p->edit([&](ToolState& s) { s.wmColor = *c; });
    });
    QObject::connect(m_diagonal, &QCheckBox::toggled, p,
                     [p](bool on) { p->edit([&](ToolState& s) { s.wmDiagonal = on; }); });
    m_preview = new WatermarkPreview(p);
    addNamed(column, m_preview, "preview");
}

void WatermarkUnit::refreshOptions(const ToolPanel& panel)
{
    const ToolState& s = panel.state();
    setText(m_text, s.wmText);
    m_opacity->setNumber(s.wmOpacity);
    m_size->setNumber(s.wmSize);
    m_color->setColor(s.wmColor);
    setChecked(m_diagonal, s.wmDiagonal);
    m_preview->setLook({s.wmText, s.wmOpacity, s.wmSize, s.wmColor, s.wmDiagonal});
}

QString WatermarkUnit::runTitle() const { return tr("Filigranı Ekle"); }

bool WatermarkUnit::canRun(const ToolPanel& panel) const
{
    const ToolState& s = panel.state();
    return !s.wmText.trimmed().isEmpty() && (panel.model() || !s.files.isEmpty());
}

void WatermarkUnit::run(ToolPanel& panel)
{
    const ToolState& s = panel.state();
    PDFOps::Watermark mark;
    mark.text = s.wmText;
    mark.opacity = s.wmOpacity;
    mark.fontSize = s.wmSize;
    mark.color = s.wmColor;
    mark.diagonal = s.wmDiagonal;
    if (DocModel* model = panel.model()) {
        model->applyWatermark(mark);
        panel.closeWindow();
        return;
    }
    panel.startJobs(s.files, ToolWorks::watermark(mark), false);
}
