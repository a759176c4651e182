// Objects packed into compressed object streams (PDF 1.5), which MuPDF does
// not write: qpdf rewrites the finished file.
#include "WriteSupport.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

namespace {

// PDF/A-1 (based on PDF 1.4) allows no object streams; its XMP says which
// part a file claims.
bool claimsPdfA1(QPDF& pdf)
{
    QPDFObjectHandle metadata = pdf.getRoot().getKey("/Metadata");
    if (!metadata.isStream())
        return false;
    const std::shared_ptr<Buffer> data = metadata.getStreamData(qpdf_dl_generalized);
    const QByteArray xmp(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
    for (const QByteArray& form : {QByteArrayLiteral("pdfaid:part=\"1\""), QByteArrayLiteral("pdfaid:part='1'"),
                                   QByteArrayLiteral("<pdfaid:part>1</pdfaid:part>")})
        if (xmp.contains(form))
            return true;
    return false;
}

} // namespace

std::optional<QByteArray> packObjectStreams(const QByteArray& pdf)
{
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processMemoryFile("document", pdf.constData(), size_t(pdf.size()));
        if (q.isEncrypted() || claimsPdfA1(q))
            return std::nullopt;
        QPDFWriter w(q);
        w.setOutputMemory();
        w.setObjectStreamMode(qpdf_o_generate);
        w.setStreamDataMode(qpdf_s_compress);
        w.write();
        std::unique_ptr<Buffer> out(w.getBuffer());
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
