// Objects packed into compressed object streams (PDF 1.5), which MuPDF does
// not write: qpdf rewrites the finished file, in the qpdf module.
#include "WriteSupport.h"

#include "Platform/Modules/Module.h"
#include "Platform/Modules/Qpdf/Interface.h"

#include <mutex>

std::optional<QByteArray> packObjectStreams(const QByteArray& pdf)
{
    QString error;
    const auto* calls =
        static_cast<const QpdfModule::Calls*>(Module::calls(QpdfModule::kName, QpdfModule::kVersion, &error));
    if (!calls) {
        // The file is written as it is, only larger.
        static std::once_flag once;
        std::call_once(once, [&] { qWarning("%s", qPrintable(error)); });
        return std::nullopt;
    }
    QByteArray packed;
    const auto put = [](void* context, const char* data, size_t size) {
        *static_cast<QByteArray*>(context) = QByteArray(data, qsizetype(size));
    };
    if (!calls->packObjectStreams(pdf.constData(), size_t(pdf.size()), put, &packed))
        return std::nullopt;
    return packed;
}
