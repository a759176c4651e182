#include "ToolKind.h"

#include <QCoreApplication>
#include <QHash>

namespace ToolKinds {

QList<ToolKind> allCases()
{
    return {ToolKind::merge,   ToolKind::split,   ToolKind::compress,  ToolKind::imagesToPDF,
            ToolKind::pdfToImages, ToolKind::ocr, ToolKind::protect,   ToolKind::unlock,
            ToolKind::watermark, ToolKind::redactFind, ToolKind::batch};
}

QList<ToolKind> home()
{
    QList<ToolKind> kinds = allCases();
    kinds.removeAll(ToolKind::redactFind);
    return kinds;
}

QString rawValue(ToolKind kind)
{
    switch (kind) {
    case ToolKind::merge: return QStringLiteral("merge");
    case ToolKind::split: return QStringLiteral("split");
    case ToolKind::compress: return QStringLiteral("compress");
    case ToolKind::imagesToPDF: return QStringLiteral("imagesToPDF");
    case ToolKind::pdfToImages: return QStringLiteral("pdfToImages");
    case ToolKind::ocr: return QStringLiteral("ocr");
    case ToolKind::protect: return QStringLiteral("protect");
    case ToolKind::unlock: return QStringLiteral("unlock");
    case ToolKind::watermark: return QStringLiteral("watermark");
    case ToolKind::redactFind: return QStringLiteral("redactFind");
    case ToolKind::batch: return QStringLiteral("batch");
    }
    return {};
}

std::optional<ToolKind> fromRaw(const QString& raw)
{
    for (ToolKind k : allCases())
        if (rawValue(k) == raw)
            return k;
    return std::nullopt;
}

// Looked up when asked, never cached: the translator is installed after
// start-up code may already have run.
QString title(ToolKind kind)
{
    switch (kind) {
    case ToolKind::merge: return QCoreApplication::translate("ToolKind", "Birleştir");
    case ToolKind::split: return QCoreApplication::translate("ToolKind", "Böl");
    case ToolKind::compress: return QCoreApplication::translate("ToolKind", "Sıkıştır");
    case ToolKind::imagesToPDF: return QCoreApplication::translate("ToolKind", "Resimden PDF'e");
    case ToolKind::pdfToImages: return QCoreApplication::translate("ToolKind", "PDF'ten Resme");
    case ToolKind::ocr: return QCoreApplication::translate("ToolKind", "Metni Tanı (OCR)");
    case ToolKind::protect: return QCoreApplication::translate("ToolKind", "Parola Koy");
    case ToolKind::unlock: return QCoreApplication::translate("ToolKind", "Parolayı Kaldır");
    case ToolKind::watermark: return QCoreApplication::translate("ToolKind", "Filigran");
    case ToolKind::redactFind: return QCoreApplication::translate("ToolKind", "Bul ve Karart");
    case ToolKind::batch: return QCoreApplication::translate("ToolKind", "Toplu İşlem");
    }
    return {};
}

QString detail(ToolKind kind)
{
    switch (kind) {
    case ToolKind::merge:
        return QCoreApplication::translate("ToolKind", "Birden çok PDF'i ve resmi tek belgede topla");
    case ToolKind::split:
        return QCoreApplication::translate("ToolKind", "Sayfa aralığına ya da her N sayfaya göre ayır");
    case ToolKind::compress:
        return QCoreApplication::translate("ToolKind", "e-Devlet ve e-posta sınırlarına sığdır");
    case ToolKind::imagesToPDF:
        return QCoreApplication::translate("ToolKind", "JPG, PNG, HEIC fotoğraflardan PDF");
    case ToolKind::pdfToImages:
        return QCoreApplication::translate("ToolKind", "Her sayfayı PNG ya da JPEG olarak kaydet");
    case ToolKind::ocr:
        return QCoreApplication::translate("ToolKind", "Taranmış belgeyi aranabilir ve kopyalanabilir yap");
    case ToolKind::protect:
        return QCoreApplication::translate("ToolKind", "Açılış parolası, kopyalama ve yazdırma sınırı");
    case ToolKind::unlock:
        return QCoreApplication::translate("ToolKind", "Bildiğin parolayı belgeden kaldır");
    case ToolKind::watermark:
        return QCoreApplication::translate("ToolKind", "“ASLI GİBİDİR”, “TASLAK” gibi yazılar");
    case ToolKind::redactFind:
        return QCoreApplication::translate("ToolKind", "T.C. kimlik, IBAN, telefon numaralarını kalıcı sil");
    case ToolKind::batch:
        return QCoreApplication::translate("ToolKind", "Klasördeki bütün PDF'leri sıkıştır ya da OCR'la");
    }
    return {};
}

QString symbol(ToolKind kind)
{
    switch (kind) {
    case ToolKind::merge: return QStringLiteral("rectangle.stack.badge.plus");
    case ToolKind::split: return QStringLiteral("scissors");
    case ToolKind::compress: return QStringLiteral("arrow.down.right.and.arrow.up.left");
    case ToolKind::imagesToPDF: return QStringLiteral("photo.on.rectangle.angled");
    case ToolKind::pdfToImages: return QStringLiteral("photo.stack");
    case ToolKind::ocr: return QStringLiteral("text.viewfinder");
    case ToolKind::protect: return QStringLiteral("lock.doc");
    case ToolKind::unlock: return QStringLiteral("lock.open");
    case ToolKind::watermark: return QStringLiteral("drop.halffull");
    case ToolKind::redactFind: return QStringLiteral("eye.slash");
    case ToolKind::batch: return QStringLiteral("square.stack.3d.down.right");
    }
    return {};
}

} // namespace ToolKinds

size_t qHash(ToolKind kind, size_t seed) noexcept
{
    return qHash(ToolKinds::rawValue(kind), seed);
}
