/*
 * Answers questions about tool kinds by linear search over two constant tables. One table gives
 * the fixed name, title and description, and its row order is also the order of allCases(); the
 * other, inside symbol(), gives the symbol names. Nothing here changes at run time, so no call
 * depends on an earlier one. A value with no row yields an empty string or nullopt rather than an
 * error.
 */
#include "ToolKind.h"

#include <QCoreApplication>
#include <QHash>

#include <utility>

namespace ToolKinds {

namespace {

// What every kind is called, in declaration order. The texts are looked up
// when asked, never cached: the translator is installed after start-up code
// may already have run.
struct Facts {
    ToolKind kind;
    const char* raw;
    // The Turkish source text of title and detail doubles as the key for the translator.
    const char* title;
    const char* detail;
};

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged. Its context must
// stay equal to the one translated() passes, or the lookup misses and the Turkish text is shown. A
// new kind needs a row here and another in symbol().
constexpr Facts facts[] = {
    {ToolKind::merge, "merge", QT_TRANSLATE_NOOP("ToolKind", "Birleştir"),
     QT_TRANSLATE_NOOP("ToolKind", "Birden çok PDF'i ve resmi tek belgede topla")},
    {ToolKind::split, "split", QT_TRANSLATE_NOOP("ToolKind", "Böl"),
     QT_TRANSLATE_NOOP("ToolKind", "Sayfa aralığına ya da her N sayfaya göre ayır")},
    {ToolKind::compress, "compress", QT_TRANSLATE_NOOP("ToolKind", "Sıkıştır"),
     QT_TRANSLATE_NOOP("ToolKind", "e-Devlet ve e-posta sınırlarına sığdır")},
    {ToolKind::imagesToPDF, "imagesToPDF", QT_TRANSLATE_NOOP("ToolKind", "Resimden PDF'e"),
     QT_TRANSLATE_NOOP("ToolKind", "JPG, PNG, HEIC fotoğraflardan PDF")},
    {ToolKind::pdfToImages, "pdfToImages", QT_TRANSLATE_NOOP("ToolKind", "PDF'ten Resme"),
     QT_TRANSLATE_NOOP("ToolKind", "Her sayfayı PNG ya da JPEG olarak kaydet")},
    {ToolKind::ocr, "ocr", QT_TRANSLATE_NOOP("ToolKind", "Metni Tanı (OCR)"),
     QT_TRANSLATE_NOOP("ToolKind", "Taranmış belgeyi aranabilir ve kopyalanabilir yap")},
    {ToolKind::protect, "protect", QT_TRANSLATE_NOOP("ToolKind", "Parola Koy"),
     QT_TRANSLATE_NOOP("ToolKind", "Açılış parolası, kopyalama ve yazdırma sınırı")},
    {ToolKind::unlock, "unlock", QT_TRANSLATE_NOOP("ToolKind", "Parolayı Kaldır"),
     QT_TRANSLATE_NOOP("ToolKind", "Bildiğin parolayı belgeden kaldır")},
    {ToolKind::watermark, "watermark", QT_TRANSLATE_NOOP("ToolKind", "Filigran"),
     QT_TRANSLATE_NOOP("ToolKind", "“ASLI GİBİDİR”, “TASLAK” gibi yazılar")},
    {ToolKind::redactFind, "redactFind", QT_TRANSLATE_NOOP("ToolKind", "Bul ve Karart"),
     QT_TRANSLATE_NOOP("ToolKind", "T.C. kimlik, IBAN, telefon numaralarını kalıcı sil")},
    {ToolKind::batch, "batch", QT_TRANSLATE_NOOP("ToolKind", "Toplu İşlem"),
     QT_TRANSLATE_NOOP("ToolKind", "Klasördeki bütün PDF'leri sıkıştır ya da OCR'la")},
};

// The pointer leads into the static table, so it stays valid; it is null for a value with no row.
const Facts* factsOf(ToolKind kind)
{
    for (const Facts& f : facts)
        if (f.kind == kind)
            return &f;
    return nullptr;
}

// Accepts null so that title() and detail() can pass on a missing row.
QString translated(const char* text) { return text ? QCoreApplication::translate("ToolKind", text) : QString(); }

} // namespace

QList<ToolKind> allCases()
{
    QList<ToolKind> kinds;
    for (const Facts& f : facts)
        kinds << f.kind;
    return kinds;
}

QList<ToolKind> home()
{
    QList<ToolKind> kinds = allCases();
    // Removing from the full list keeps declaration order, and a newly added kind is offered here
    // unless it is taken out as well.
    kinds.removeAll(ToolKind::redactFind);
    return kinds;
}

QString rawValue(ToolKind kind)
{
    const Facts* f = factsOf(kind);
    return f ? QString::fromLatin1(f->raw) : QString();
}

std::optional<ToolKind> fromRaw(const QString& raw)
{
    // The inverse of rawValue(): "merge" gives ToolKind::merge, while "Merge" and an empty text
    // match no row.
    for (const Facts& f : facts)
        if (raw == QLatin1String(f.raw))
            return f.kind;
    return std::nullopt;
}

QString title(ToolKind kind)
{
    const Facts* f = factsOf(kind);
    return translated(f ? f->title : nullptr);
}

QString detail(ToolKind kind)
{
    const Facts* f = factsOf(kind);
    return translated(f ? f->detail : nullptr);
}

QString symbol(ToolKind kind)
{
    // Symbol names stand alone in the body of symbol(), where the check that
    // every name has its glyph reads them.
    static constexpr std::pair<ToolKind, const char*> names[] = {
        {ToolKind::merge, "rectangle.stack.badge.plus"},
        {ToolKind::split, "scissors"},
        {ToolKind::compress, "arrow.down.right.and.arrow.up.left"},
        {ToolKind::imagesToPDF, "photo.on.rectangle.angled"},
        {ToolKind::pdfToImages, "photo.stack"},
        {ToolKind::ocr, "text.viewfinder"},
        {ToolKind::protect, "lock.doc"},
        {ToolKind::unlock, "lock.open"},
        {ToolKind::watermark, "drop.halffull"},
        {ToolKind::redactFind, "eye.slash"},
        {ToolKind::batch, "square.stack.3d.down.right"},
    };
    for (const auto& [k, name] : names)
        if (k == kind)
            return QString::fromLatin1(name);
    return {};
}

} // namespace ToolKinds

// Hashes the case name, not the number, so reordering the enumerators leaves the hashes alone. The
// inner call takes a QString and so picks Qt's overload instead of recursing.
size_t qHash(ToolKind kind, size_t seed) noexcept { return qHash(ToolKinds::rawValue(kind), seed); }
