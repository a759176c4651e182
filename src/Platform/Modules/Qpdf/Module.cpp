// The qpdf module: objects packed into compressed object streams (PDF 1.5),
// which MuPDF does not write, by qpdf rewriting the finished file. Built as a
// library of its own (libkivora-qpdf.so) that the program loads the first
// time it writes such a file.

#include "Platform/Modules/Qpdf/Interface.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <string_view>

namespace {

namespace M = QpdfModule;

// PDF/A-1 (based on PDF 1.4) allows no object streams; its XMP says which
// part a file claims.
bool claimsPdfA1(QPDF& pdf)
{
    QPDFObjectHandle metadata = pdf.getRoot().getKey("/Metadata");
    if (!metadata.isStream())
        return false;
    const std::shared_ptr<Buffer> data = metadata.getStreamData(qpdf_dl_generalized);
    const std::string_view xmp(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    for (std::string_view form : {"pdfaid:part=\"1\"", "pdfaid:part='1'", "<pdfaid:part>1</pdfaid:part>"})
        if (xmp.find(form) != std::string_view::npos)
            return true;
    return false;
}

bool packObjectStreams(const char* pdf, size_t size, M::PutFunction put, void* context)
{
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processMemoryFile("document", pdf, size);
        if (q.isEncrypted() || claimsPdfA1(q))
            return false;
        QPDFWriter w(q);
        w.setOutputMemory();
        w.setObjectStreamMode(qpdf_o_generate);
        w.setStreamDataMode(qpdf_s_compress);
        w.write();
        std::unique_ptr<Buffer> out(w.getBuffer());
        put(context, reinterpret_cast<const char*>(out->getBuffer()), out->getSize());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

const M::Calls kCalls = {packObjectStreams};

} // namespace

// The module's entry point (see Platform/Modules/Module.h).
extern "C" __attribute__((visibility("default"))) const void* kivora_module(int version)
{
    return version == M::kVersion ? &kCalls : nullptr;
}
