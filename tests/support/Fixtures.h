#pragma once

// Generated PDF fixtures for tests. Documents are written with MuPDF's
// low-level object API so that every structure a test relies on (boxes,
// annotations, form fields, outlines, encryption) is exactly what the test
// asks for, with nothing a higher-level writer might add or "fix".

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace fixtures {

struct Page {
    // Drawn in 48 pt Helvetica, centred on the visible page (crop box clipped
    // to the media box), as real text.
    QString label;
    // Extra 12 pt lines (split at '\n') from the visible page's top-left
    // corner, 50 pt in. Both strings use the base-14 Helvetica with
    // WinAnsiEncoding: characters outside Latin-1 come out as '?'.
    QString text;
    // PDF user space (y up): x, y, width, height. The origin may be non-zero.
    QRectF mediaBox{0, 0, 595, 842};
    // Same convention; written as /CropBox when set.
    std::optional<QRectF> cropBox;
    int rotation = 0; // /Rotate, written as given
    // A /Text annotation with /Contents "Not" near the top-left of the media box.
    bool note = false;
    // A /Stamp annotation whose /AP /N is a filled rectangle, below the label.
    // The stamp, widget and link are placed on the visible page.
    bool stamp = false;
    // A text field widget (/FT /Tx) listed in /AcroForm /Fields. The first one
    // in the document is called "alan", later ones "alan2", "alan3", ...
    bool formField = false;
    // A /Link annotation near the bottom-left whose /Dest is [page0 /Fit].
    bool linkToFirstPage = false;
};

struct Document {
    QList<Page> pages;
    // When either is set the file is AES-256 (R6) encrypted. UTF-8, at most
    // 127 bytes each (longer ones throw instead of being cut). Without an
    // owner password the user password serves as both.
    QString userPassword, ownerPassword;
    // Raw /P bits when encrypting; -1 grants everything.
    int permissions = -1;
    // An /Outlines entry titled "Son" whose /Dest is [lastpage /Fit].
    bool bookmarkToLastPage = false;
    // /Info entries, written only when non-empty.
    QString title, author;
};

// One A4 page per label.
Document labelled(const QStringList& labels = {"A", "B", "C", "D", "E"});

// The PDF bytes. Throws std::runtime_error when MuPDF fails and
// std::invalid_argument for a password that does not fit.
QByteArray build(const Document& fixture);

// Builds and writes to path (parent folders must exist); returns path.
// Throws std::runtime_error when the file cannot be written.
QString write(const Document& fixture, const QString& path);

// A white page picture, pagePoints (1/72 in) at dpi, with the lines in black
// 14 pt DejaVu Sans from a one-inch top-left margin; its dots-per-metre are
// set to dpi. Needs a QGuiApplication. For "scanned" fixtures.
QImage textImage(const QStringList& lines, int dpi, QSize pagePoints = {595, 842});

// A photo-like RGB picture (smooth colour with noise from `seed`), which
// JPEG makes smaller.
QImage photo(int w, int h, quint32 seed = 1);

// A PDF with one page per image, each drawn over the whole page and nothing
// else (no text, no fonts). Page size = pixels * 72 / dpi. Images are stored
// losslessly as RGB (alpha is dropped onto white).
QByteArray imagePdf(const QList<QImage>& pages, int dpi);

// A PDF written object by object as text, for structures the builder above
// does not make (shared images, soft masks, forms, embedded font programs).
// Objects are numbered from 1 in the order they are added; build() adds the
// page tree and the catalog and writes a correct cross-reference table.
class RawPdf {
public:
    // The file's version ("1.7" for "%PDF-1.7") and every page's /MediaBox.
    explicit RawPdf(QByteArray version = "1.7", QByteArray mediaBox = "0 0 612 792");

    // A number for an object whose body is set later.
    int reserve();
    int add(const QByteArray& body);
    void set(int num, const QByteArray& body);
    // A stream object; `dict` is the dictionary's inside without /Length.
    int addStream(const QByteArray& dict, const QByteArray& data);
    static QByteArray streamBody(const QByteArray& dict, const QByteArray& data);

    // Pages are given as (content stream, resources dictionary) pairs;
    // extraPageKeys go into every page dictionary, catalogKeys into the catalog.
    QByteArray build(const QList<std::pair<QByteArray, QByteArray>>& pages, const QByteArray& extraPageKeys = {},
                     const QByteArray& catalogKeys = {});

private:
    QByteArray m_version, m_mediaBox;
    QList<QByteArray> m_objects;
};

} // namespace fixtures
