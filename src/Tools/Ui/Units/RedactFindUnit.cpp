/*
 * Searches the open document for the chosen patterns and a free text, and adds a redaction mark
 * for each hit on its page. The switches and the field write into the panel's state, where run()
 * reads them. run() then stores the number of hits in the same state through edit(), and
 * refreshOptions() turns that number into the result line.
 */
#include "RedactFindUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"

#include "Document/DocModel.h"
#include "UiKit/Theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace ToolControls;

QColor RedactFindUnit::color() const { return Theme::red(); }

void RedactFindUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    ToolPanel* p = &panel;
    auto* switches = new QWidget(p);
    auto* v = new QVBoxLayout(switches);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    for (PDFOps::Pattern pattern : PDFOps::allPatterns()) {
        QCheckBox* c = toggle(PDFOps::title(pattern), switches);
        c->setObjectName(QStringLiteral("pattern.") + PDFOps::rawValue(pattern));
        // Kept by pattern so that refreshOptions() can set each switch from the set in the state.
        m_patterns.insert(pattern, c);
        v->addWidget(c);
        // The pattern is captured by value, since the loop variable is gone by the time the user
        // flips the switch. With the panel as context, the connection ends when the panel is
        // destroyed.
        QObject::connect(c, &QCheckBox::toggled, p, [p, pattern](bool on) {
            p->edit([&](ToolState& s) {
                if (on)
                    s.patterns.insert(pattern);
                else
                    s.patterns.remove(pattern);
            });
        });
    }
    addNamed(column, switches, "patterns");
    m_findText = field(tr("Ayrıca şu metni bul (ad, adres…)"), p);
    addNamed(column, m_findText, "findText");
    QObject::connect(m_findText, &QLineEdit::textEdited, p,
                     [p](const QString& t) { p->edit([&](ToolState& s) { s.findText = t; }); });
    m_foundLine = wrapping(QString(), 12, p);
    addNamed(column, m_foundLine, "foundLine");
    addNamed(
        column,
        note(tr("Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan "
                "çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir."),
             p),
        "note");
}

void RedactFindUnit::refreshOptions(const ToolPanel& panel)
{
    const ToolState& s = panel.state();
    for (auto it = m_patterns.cbegin(); it != m_patterns.cend(); ++it)
        setChecked(it.value(), s.patterns.contains(it.key()));
    setText(m_findText, s.findText);
    // No value means that no search has been recorded, and the line stays hidden. Zero is a result
    // of its own and gets the orange text.
    m_foundLine->setVisible(s.found.has_value());
    if (s.found) {
        if (*s.found != 0) {
            // The count is passed twice: tr() uses it to choose the plural form, and arg() puts it
            // in place of %1.
            m_foundLine->setText(
                tr("%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.", nullptr, int(*s.found)).arg(*s.found));
            Theme::setTextColor(m_foundLine, Theme::green());
        } else {
            m_foundLine->setText(tr("Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap."));
            Theme::setTextColor(m_foundLine, Theme::orange());
        }
    }
}

QString RedactFindUnit::runTitle() const { return tr("Bul ve İşaretle"); }

bool RedactFindUnit::canRun(const ToolPanel& panel) const
{
    // Patterns alone or a text alone are enough for a search.
    return !panel.state().patterns.isEmpty() || !panel.state().findText.isEmpty();
}

void RedactFindUnit::run(ToolPanel& panel)
{
    DocModel* model = panel.model();
    // canRun() looks only at the patterns and the text, so the document is checked here. Without
    // one the run ends early and the found count stays as it was.
    if (!model || !model->doc())
        return;
    const ToolState& s = panel.state();
    // In the order the patterns are declared, so that the marks come in the
    // same order every time.
    QList<PDFOps::Pattern> patterns;
    // A QSet has no fixed order, so it is only asked what it contains while the declared list sets
    // the order.
    for (PDFOps::Pattern p : PDFOps::allPatterns())
        if (s.patterns.contains(p))
            patterns << p;
    const PdfDocumentPtr doc = model->doc();
    const QList<PDFOps::Hit> hits = PDFOps::find(*doc, s.findText, patterns);
    for (const PDFOps::Hit& hit : hits)
        if (PdfPagePtr page = doc->page(hit.page))
            model->add(RedactionMark::create(hit.rect), page);
    // Stored for zero hits too, so that the panel can say that nothing was found.
    panel.edit([&](ToolState& st) { st.found = int(hits.size()); });
    // first() needs a list that is not empty.
    if (!hits.isEmpty())
        model->go(hits.first().page);
}
