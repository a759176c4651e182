/*
 * Builds the three chips that accompany work on a document: a tool hint, the controls of a
 * selected annotation and the notice of pending redactions. Each constructor fills the chip's row
 * with widgets parented to the chip, which Qt deletes along with it. Later calls only change texts
 * and visibility. Clicks go straight to the callback, the model or DocActions; the annotation and
 * redaction chips keep a plain pointer to the model, which has to outlive them.
 */
#include "Chips.h"

#include "DocActions.h"
#include "DocModel.h"

#include "Platform/Pdf/PdfAnnotation.h"
#include "UiKit/Symbol.h"
#include "UiKit/SymbolView.h"
#include "UiKit/Theme.h"

#include <QBoxLayout>
#include <QLabel>

using namespace ChipParts;

// --- HintChip ---

HintChip::HintChip(std::function<void()> done, QWidget* parent) : Chip(Shadow::Style{0.12, 5, {0, 2}}, 12, 6, parent)
{
    setObjectName(QStringLiteral("hintChip"));
    auto* hand = new SymbolView(QStringLiteral("hand.point.up.left"), 15, Theme::blue(), this);
    hand->setWeight(Symbol::Weight::Medium);
    row()->addWidget(hand, 0, Qt::AlignVCenter);
    m_text = new WrapText(this);
    m_text->setObjectName(QStringLiteral("hintText"));
    m_text->setFont(Theme::font(12));
    // The stretch of 1 gives the text the spare width, while the symbol and the button, at 0, keep
    // their own.
    row()->addWidget(m_text, 1);
    m_done = new ChipButton(tr("Bitti"), {}, false, this);
    m_done->setObjectName(QStringLiteral("hintDone"));
    // The lambda owns the callback, so it lives as long as the connection. An empty function is
    // allowed and makes the button do nothing.
    connect(m_done, &QAbstractButton::clicked, this, [done = std::move(done)] {
        if (done)
            done();
    });
    row()->addWidget(m_done, 0, Qt::AlignVCenter);
}

QString HintChip::text() const { return m_text->text(); }

void HintChip::setText(const QString& text) { m_text->setText(text); }

// --- AnnotationChip ---

QString AnnotationChip::kindLabel(const PdfAnnotation& a)
{
    if (dynamic_cast<const StampAnnotation*>(&a))
        return tr("İmza");
    if (dynamic_cast<const RedactionMark*>(&a))
        return tr("Karartma alanı");
    return tr("Eklenti");
}

bool AnnotationChip::resizable(const PdfAnnotation& a)
{
    // Free text is recognised by its subtype, stamps by their class, so a redaction mark gets no
    // size buttons unless its subtype says FreeText.
    return dynamic_cast<const StampAnnotation*>(&a) || a.subtype() == QLatin1String("FreeText");
}

AnnotationChip::AnnotationChip(DocModel* model, QWidget* parent)
    : Chip(Shadow::Style{0.12, 5, {0, 2}}, 12, 6, parent), m_model(model)
{
    setObjectName(QStringLiteral("annotationChip"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("annotationKind"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(Theme::font(12, QFont::DemiBold));
    row()->addWidget(m_label, 0, Qt::AlignVCenter);
    m_shrink = new ChipButton(tr("Küçült"), QStringLiteral("minus"), false, this);
    m_shrink->setObjectName(QStringLiteral("annotationShrink"));
    m_grow = new ChipButton(tr("Büyüt"), QStringLiteral("plus"), false, this);
    m_grow->setObjectName(QStringLiteral("annotationGrow"));
    m_remove = new ChipButton(tr("Sil"), QStringLiteral("trash"), true, this);
    m_remove->setObjectName(QStringLiteral("annotationRemove"));
    for (QPushButton* b :
         {static_cast<QPushButton*>(m_shrink), static_cast<QPushButton*>(m_grow), static_cast<QPushButton*>(m_remove)})
        row()->addWidget(b, 0, Qt::AlignVCenter);
    // The model's selected annotation is this chip's whenever it shows.
    connect(m_shrink, &QAbstractButton::clicked, this, [this] { m_model->resizeSelected(shrinkFactor); });
    connect(m_grow, &QAbstractButton::clicked, this, [this] { m_model->resizeSelected(growFactor); });
    connect(m_remove, &QAbstractButton::clicked, this, [this] {
        // The local copy keeps pointing to the same annotation even if removing it leads back into
        // setAnnotation(). Without an annotation the click does nothing.
        if (const PdfAnnotationPtr a = m_annotation)
            m_model->remove(a);
    });
}

void AnnotationChip::setAnnotation(const PdfAnnotationPtr& annotation)
{
    m_annotation = annotation;
    // With null, the label and buttons keep their last state; only the stored pointer is cleared,
    // which disarms the delete button.
    if (!annotation)
        return;
    m_label->setText(kindLabel(*annotation));
    const bool sizes = resizable(*annotation);
    m_shrink->setVisible(sizes);
    m_grow->setVisible(sizes);
    // A new label and hidden or shown buttons change the width the row needs, so its cached sizes
    // are dropped.
    row()->invalidate();
}

QString AnnotationChip::label() const { return m_label->text(); }

// --- RedactionChip ---

QString RedactionChip::sentence(int count)
{
    // The count is passed twice: to tr() to pick the plural form in a translation, and to arg() to
    // fill in %1, which tr() leaves alone. A count of 3 gives a sentence beginning "3 alan".
    return tr("%1 alan karartılacak; kaydedince kalıcı olur.", nullptr, int(count)).arg(count);
}

// Passes no shadow style, unlike the other two chips. The text stays empty until setCount() is
// called.
RedactionChip::RedactionChip(DocModel* model, QWidget* parent) : Chip(std::nullopt, 12, 6, parent), m_model(model)
{
    setObjectName(QStringLiteral("redactionChip"));
    row()->addWidget(new SymbolView(QStringLiteral("eye.slash.fill"), 15, Theme::red(), this), 0, Qt::AlignVCenter);
    m_text = new WrapText(this);
    m_text->setObjectName(QStringLiteral("redactionText"));
    m_text->setFont(Theme::font(12));
    row()->addWidget(m_text, 1);
    m_save = new ChipButton(tr("Kaydet"), {}, false, this);
    m_save->setObjectName(QStringLiteral("redactionSave"));
    // Saves the whole document through DocActions; the chip neither applies the redactions itself
    // nor changes its own text afterwards.
    connect(m_save, &QAbstractButton::clicked, this, [this] { DocActions::saveDocument(m_model); });
    row()->addWidget(m_save, 0, Qt::AlignVCenter);
}

void RedactionChip::setCount(int count) { m_text->setText(sentence(count)); }

QString RedactionChip::text() const { return m_text->text(); }
