#include "FindInDocument.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Document/TextMatch.h"
#include "Platform/Executor/Executor.h"
#include "Session/PageView.h"

#include <QCoreApplication>

namespace Finder {

namespace {

struct State {
    QString term;
    QList<PdfSelection> results;
    int index = 0;
    QPointer<DocModel> doc; // where the results were found
    int version = -1;       // and in which version of it
};

State& state()
{
    static State s;
    return s;
}

QString tr(const char* text) { return QCoreApplication::translate("Finder", text); }

// The results stand only for the document and version they came from.
bool resultsFor(const DocModel* doc)
{
    const State& s = state();
    return !s.results.isEmpty() && s.doc == doc && s.version == doc->version();
}

// Every match of `text` in `doc`, page by page; on the worker that holds it.
QList<PdfSelection> findIn(const PdfDocument& doc, const QString& text)
{
    QList<PdfSelection> out;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const PdfPagePtr page = doc.page(i);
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

void found(DocModel* doc, const QString& text, const QList<PdfSelection>& results)
{
    State& s = state();
    s.term = text;
    s.results = results;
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

// The pages are read on a worker while the document is held (its window
// takes no input meanwhile); the results come back through the event loop.
void search(DocModel* doc, const QString& text)
{
    const PdfDocumentPtr d = doc->doc();
    if (!d || text.isEmpty()) {
        found(doc, text, {});
        return;
    }
    doc->setHeld(true);
    const QPointer<DocModel> self(doc);
    Executor::shared().post(Executor::Lane::Jobs, [d, text, self] {
        QList<PdfSelection> results;
        try {
            results = findIn(*d, text);
        } catch (const std::exception&) {
        }
        postToGui(self, [text, results](DocModel& m) {
            m.setHeld(false);
            found(&m, text, results);
        });
    });
}

} // namespace

QList<PdfSelection> findAll(DocModel* doc, const QString& text)
{
    if (!doc || !doc->doc() || text.isEmpty() || doc->isHeld())
        return {};
    return findIn(*doc->doc(), text);
}

void ask(DocModel* doc)
{
    if (!doc || doc->isHeld())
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
    if (!doc || doc->isHeld())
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

QString term() { return state().term; }

int resultCount() { return int(state().results.size()); }

int index() { return state().index; }

void reset() { state() = State(); }

} // namespace Finder
