// Taking the document out of the window: extract, share, print.

#include "DocFlows.h"
#include "Prompts.h"

#include "Operations/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QPageRanges>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace {

// Printing never renders finer than this, whatever the printer takes.
constexpr double kMaxPrintDpi = 300;

} // namespace

// Copies the listed pages into a new document before the panel opens, so later edits to the open
// document do not reach the file. Pages {4, 2, 2} become {2, 4} and the label "3-5".
void DocFlows::extract(const QList<int>& pages)
{
    if (!m.doc() || pages.isEmpty() || m.isHeld())
        return;
    QList<int> sorted = pages;
    std::sort(sorted.begin(), sorted.end());
    // std::unique drops only neighbours that are equal, so the list has to be sorted first.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QList<int> existing;
    for (int i : sorted)
        if (m.doc()->page(i))
            existing.append(i);
    if (existing.isEmpty())
        return;

    // The label names the ends of the list, pages without a page among them.
    const QString label = sorted.size() == 1 ? QString::number(sorted.first() + 1)
                                             : QString::number(sorted.first() + 1) + QLatin1Char('-') +
                                                   QString::number(sorted.last() + 1);
    const QString name = m.title() + QStringLiteral(" (") + label + QStringLiteral(").pdf");

    PdfDocumentPtr out;
    bool marks = false;
    try {
        out = PdfDocument::create();
        out->insertCopies(*m.doc(), existing);
        for (int i : existing)
            for (const auto& a : m.doc()->page(i)->annotations())
                marks = marks || bool(std::dynamic_pointer_cast<RedactionMark>(a));
    } catch (const std::exception&) {
        m.flash(PDFOps::OpError::write(name).description());
        return;
    }
    // The copies carry pending marks as marks, not yet final.
    if (marks)
        m.flash(pendingMarksNotice());

    // The panel may answer after the model is gone; the pointer is null then and nothing is
    // written. The copied pages are held by the callback itself.
    QPointer<DocModel> self(&m);
    SavePanel::pdf(SavePanel::nameBeside(m.url(), name), sheetParent(), [self, out](const QString& path) {
        if (!self)
            return;
        try {
            PDFOps::write(*out, path);
        } catch (const PDFOps::Error& e) {
            self->flash(e.description());
            return;
        } catch (const std::exception&) {
            self->flash(PDFOps::OpError::write(PDFOps::fileName(path)).description());
            return;
        }
        self->flash(DocModel::tr("Kaydedildi: %1").arg(PDFOps::fileName(path)));
    });
}

// A document without a path is not offered, since the receivers get a file path. An unchanged one
// is offered at once, a changed one only when its write reports success.
void DocFlows::share(QWidget* anchor)
{
    if (m.isHeld())
        return;
    if (m.url().isEmpty()) {
        m.flash(DocModel::tr("Paylaşmadan önce kaydet."));
        return;
    }
    // The write may end after the window has closed, so the offer checks both the model and the
    // anchor when it runs. It also reads the path only then.
    QPointer<QWidget> at(anchor ? anchor : sheetParent());
    QPointer<DocModel> self(&m);
    auto offer = [self, at] {
        if (self && at)
            Prompts::instance().share(self->url(), at);
    };
    // A changed document is offered once it is on disk as it shows, marks
    // baked: never the file as it was before.
    if (m.isDirty())
        write(m.url(), [offer](bool ok) {
            if (ok)
                offer();
        });
    else
        offer();
}

void DocFlows::print()
{
    if (!m.doc() || m.isHeld() || m.doc()->pageCount() < 1)
        return;
    const PdfDocumentPtr doc = m.doc();
    // The callback holds the document and not the model, so it prints the document that was open
    // when the dialog was asked for.
    Prompts::instance().print(doc->pageCount(), sheetParent(), [doc](QPrinter& printer) { printPages(*doc, printer); });
}

// Works in two steps: first a list with one page index per sheet, in printing order, then one
// drawn sheet for each entry.
void DocFlows::printPages(const PdfDocument& doc, QPrinter& printer)
{
    const int count = doc.pageCount();
    QList<int> pages;
    const QPageRanges ranges = printer.pageRanges();
    // Page ranges count from 1, the document from 0. A range choice left empty prints the whole
    // document.
    for (int i = 0; i < count; ++i)
        if (printer.printRange() != QPrinter::PageRange || ranges.isEmpty() || ranges.contains(i + 1))
            pages.append(i);
    if (pages.isEmpty())
        return;
    // Reversed before the copies are laid out, so each collated copy runs from last page to first.
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    // Copies the printer cannot make itself are printed here.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QList<int> sheets;
    // Pages 0 and 1 in two copies give 0, 1, 0, 1 when collated and 0, 0, 1, 1 when not.
    if (printer.collateCopies() || copies == 1) {
        for (int c = 0; c < copies; ++c)
            sheets.append(pages);
    } else {
        for (int p : pages)
            for (int c = 0; c < copies; ++c)
                sheets.append(p);
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    const double resolution = std::max(1, printer.resolution());
    bool first = true;
    for (int index : sheets) {
        // Beginning the painter has already started the first sheet. A page skipped further down
        // has had its sheet started by then, so that sheet stays blank and the others keep their
        // places.
        if (!first)
            printer.newPage();
        first = false;
        const PdfPagePtr page = doc.page(index);
        if (!page)
            continue;
        // The page as it is shown (crop box, turned by its rotation),
        // turned once more when it lies the other way than the paper, and
        // scaled to fit the printable area, centred.
        const PageGeometry g = page->geometry();
        const QSizeF shown = g.displaySize(g.cropBox);
        if (!(shown.width() > 0 && shown.height() > 0))
            continue;
        // A square page is never turned. A page of 800 x 600 on an area of 2000 x 3000 is: it
        // counts as 600 x 800, and fit is min(3.33, 3.75) = 3.33.
        const bool turn =
            shown.width() != shown.height() && (shown.width() > shown.height()) != (area.width() > area.height());
        const QSizeF onPaper = turn ? shown.transposed() : shown;
        const double fit = std::min(area.width() / onPaper.width(), area.height() / onPaper.height());
        PdfRenderOptions o;
        // fit counts device pixels per page unit. On a 600 dpi printer the factor is 0.5, so the
        // image has half the device's pixels each way and drawImage stretches it to full size; at
        // 300 dpi or below the factor is 1.
        o.scale = fit * std::min(1.0, kMaxPrintDpi / resolution);
        o.white = true;
        o.annotations = true;
        o.rotate = true;
        o.box = PdfRenderOptions::Crop;
        const QImage image = page->render(o);
        if (image.isNull())
            continue;
        const QSizeF drawn = shown * fit;
        painter.save();
        // With the origin at the centre of the area, the turn and the rectangle below are both
        // about the page's middle. The rectangle keeps the unturned size, because the painter does
        // the turning; restore() undoes both for the next sheet.
        painter.translate(area.center());
        if (turn)
            painter.rotate(-90);
        painter.drawImage(QRectF(-drawn.width() / 2, -drawn.height() / 2, drawn.width(), drawn.height()), image);
        painter.restore();
    }
    painter.end();
}
