#include "FindInDocument.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Document/TextMatch.h"
#include "Session/PageView.h"

#include <QCoreApplication>

namespace Finder {

namespace {

struct State {
    QString term;
    QList<PdfSelection> results;
    int index = 0;
    QPointer<DocModel> doc;     // where the results were found
    int version = -1;           // and in which version of it
};

State& state()
{
    static State s;
    return s;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("Finder", text);
}

// The results stand only for the document and version they came from.
bool resultsFor(const DocModel* doc)
{
    const State& s = state();
    return !s.results.isEmpty() && s.doc == doc && s.version == doc->version();
}

void search(DocModel* doc, const QString& text)
{
    State& s = state();
    s.term = text;
    s.results = findAll(doc, text);
    s.index = -1;
    s.doc = doc;
    s.version = doc->version();
    if (PageView* view = doc->pdfView())
        view->setHighlights(s.results);
    if (!s.results.isEmpty())
        next(doc, 1);
    else
        doc->flash(tr("“%1” bulunamadı. Taranmış belgede önce OCR yap.").arg(text));
}

} // namespace

QList<PdfSelection> findAll(DocModel* doc, const QString& text)
{
    QList<PdfSelection> out;
    if (!doc || !doc->doc() || text.isEmpty())
        return out;
    const PdfDocumentPtr d = doc->doc();
    for (int i = 0; i < d->pageCount(); ++i) {
        const PdfPagePtr page = d->page(i);
        if (!page)
            continue;
        const PdfTextPage tp = page->textPage();
        for (const TextMatch::Span& m : TextMatch::findAll(tp.text(), text)) {
            PdfSelection sel = tp.selection(m.start, m.length);
            if (!sel.isEmpty())
                out.append(sel);
        }
    }
    return out;
}

void ask(DocModel* doc)
{
    if (!doc)
        return;
    const std::optional<QString> answer =
        PasswordPrompt::text(tr("Bul"), tr("Belgede aranacak metin"), state().term, false);
    // Cancelled or empty: everything stays as it was. No trimming: a text
    // of blanks is searched for.
    if (!answer || answer->isEmpty())
        return;
    search(doc, *answer);
}

void next(DocModel* doc, int step)
{
    if (!doc)
        return;
    State& s = state();
    if (!resultsFor(doc)) {
        // Nothing found yet, or found in another document or before the
        // document changed: search the same text afresh here.
        if (s.term.isEmpty() || (s.doc == doc && s.version == doc->version())) {
            ask(doc);
            return;
        }
        search(doc, s.term);
        return;
    }
    const int n = int(s.results.size());
    s.index = ((s.index + step) % n + n) % n;
    if (PageView* view = doc->pdfView())
        view->setCurrentSelection(s.results.at(s.index), true);
    doc->flash(QStringLiteral("%1 / %2").arg(QString::number(s.index + 1), QString::number(n)));
}

QString term()
{
    return state().term;
}

int resultCount()
{
    return int(state().results.size());
}

int index()
{
    return state().index;
}

void reset()
{
    state() = State();
}

} // namespace Finder
