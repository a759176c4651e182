/*
 * Makes a copy of the open document or of the one listed file that needs a password to open. Every
 * field and switch writes into the panel's state, and refreshOptions() shows it again along with
 * the mismatch line. canRun() and run() read only that state. run() checks the password lengths,
 * loads the source, picks a name and only then asks where to save.
 */
#include "ProtectUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"

#include "Tools/Core/Naming.h"
#include "Tools/Core/ToolWorks.h"

#include "Document/DocModel.h"
#include "UiKit/Theme.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace ToolControls;

QColor ProtectUnit::color() const { return Theme::navy(); }

namespace {

// A text the run itself found wrong, before any work started.
class PreparationError : public PDFOps::Error {
public:
    explicit PreparationError(QString text) : m_text(std::move(text)) {}
    QString description() const override { return m_text; }

private:
    QString m_text;
};

} // namespace

bool ProtectUnit::samePassword(const QString& a, const QString& b)
{
    // Form C joins a letter and its combining mark, so ç typed as one character equals c followed
    // by a combining cedilla. Without this, two passwords that look the same on screen could be
    // called different.
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

void ProtectUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    ToolPanel* p = &panel;
    m_pw1 = field(tr("Açılış parolası"), p, true);
    addNamed(column, m_pw1, "pw1");
    // textEdited is sent for the user's typing but not when the text is set from code, so filling
    // the field from the state does not cause another edit.
    QObject::connect(m_pw1, &QLineEdit::textEdited, p,
                     [p](const QString& t) { p->edit([&](ToolState& s) { s.pw1 = t; }); });
    m_pw2 = field(tr("Parola (yeniden)"), p, true);
    addNamed(column, m_pw2, "pw2");
    QObject::connect(m_pw2, &QLineEdit::textEdited, p,
                     [p](const QString& t) { p->edit([&](ToolState& s) { s.pw2 = t; }); });
    m_mismatch = new Text(tr("Parolalar aynı değil."), 11, p);
    Theme::setTextColor(m_mismatch, Theme::red());
    addNamed(column, m_mismatch, "mismatch");
    m_ownerPw = field(tr("Sahip parolası (isteğe bağlı; izinleri değiştirmek için)"), p, true);
    addNamed(column, m_ownerPw, "ownerPw");
    QObject::connect(m_ownerPw, &QLineEdit::textEdited, p,
                     [p](const QString& t) { p->edit([&](ToolState& s) { s.ownerPw = t; }); });
    m_allowPrint = toggle(tr("Yazdırmaya izin ver"), p);
    addNamed(column, m_allowPrint, "allowPrint");
    QObject::connect(m_allowPrint, &QCheckBox::toggled, p,
                     [p](bool on) { p->edit([&](ToolState& s) { s.allowPrint = on; }); });
    m_allowCopy = toggle(tr("Metin kopyalamaya izin ver"), p);
    addNamed(column, m_allowCopy, "allowCopy");
    QObject::connect(m_allowCopy, &QCheckBox::toggled, p,
                     [p](bool on) { p->edit([&](ToolState& s) { s.allowCopy = on; }); });
    addNamed(column,
             note(tr("AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz."), p),
             "note");
}

void ProtectUnit::refreshOptions(const ToolPanel& panel)
{
    const ToolState& s = panel.state();
    setText(m_pw1, s.pw1);
    setText(m_pw2, s.pw2);
    setText(m_ownerPw, s.ownerPw);
    // An empty second field is not called a mismatch yet, so the line stays away until the user
    // starts to repeat the password. canRun() still says no at that point, because a filled pw1
    // does not equal an empty pw2.
    m_mismatch->setVisible(!s.pw2.isEmpty() && !samePassword(s.pw1, s.pw2));
    setChecked(m_allowPrint, s.allowPrint);
    setChecked(m_allowCopy, s.allowCopy);
}

QString ProtectUnit::runTitle() const { return tr("Parola Koy"); }

bool ProtectUnit::canRun(const ToolPanel& panel) const
{
    const ToolState& s = panel.state();
    // The owner password is optional and plays no part here. Without an open document exactly one
    // file must be listed.
    return !s.pw1.isEmpty() && samePassword(s.pw1, s.pw2) && (panel.model() || s.files.size() == 1);
}

void ProtectUnit::run(ToolPanel& panel)
{
    const ToolState& s = panel.state();
    ToolWorks::ProtectOptions options;
    // The length check below counts UTF-8 bytes, not letters: 64 times ç makes 128 bytes and is
    // refused, while 127 ASCII letters pass.
    options.password = s.pw1;
    options.ownerPassword = s.ownerPw;
    options.allowPrint = s.allowPrint;
    options.allowCopy = s.allowCopy;
    // The file keeps at most 127 bytes of a password and would cut the rest
    // off unnoticed.
    if (options.password.toUtf8().size() > maxPasswordBytes || options.ownerPassword.toUtf8().size() > maxPasswordBytes)
        throw PreparationError(
            tr("Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).", nullptr,
               int(maxPasswordBytes))
                .arg(maxPasswordBytes));

    // Loaded after the length check, so a password that is too long ends the run before the source
    // is read.
    const PdfDocumentPtr source = panel.loadSource();
    const DocModel* model = panel.model();
    QString base;
    // The name comes from the open document's file, else from the first listed file, else from the
    // title of a document that has no file, and last from a general name.
    if (model && !model->url().isEmpty())
        base = Naming::baseName(model->url());
    else if (!s.files.isEmpty())
        base = Naming::baseName(s.files.first());
    else if (model)
        base = model->title();
    else
        base = Naming::documentName();
    // The document as it is now, whatever happens while the panel is up.
    startIntoChosenPdf(panel, base + Naming::protectedSuffix(), ToolWorks::protect(source, options), true);
}
