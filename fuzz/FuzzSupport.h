#pragma once

// What the fuzz targets share: the input opened as a window opens a file,
// and the faults a target finds. The targets' steps live in Load.h, Edit.h
// and Fonts.h, so that the regression tests take the same steps on the
// inputs that once failed.

#include "Platform/Pdf/Pdf.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

// What the application would do wrong on the input. Not a std::exception:
// the refusals the steps tolerate are.
struct Fault {
    const char* what;
};

[[noreturn]] inline void fail(const char* what) { throw Fault{what}; }

// A target's steps as libFuzzer runs them: a fault ends the process, so
// that the input is kept.
template <class Steps>
int runTarget(const char* name, Steps&& steps, const uint8_t* data, size_t size)
{
    try {
        return steps(data, size);
    } catch (const Fault& f) {
        std::fprintf(stderr, "%s: %s\n", name, f.what);
        std::abort();
    }
}

// The document the bytes make, unlocked with the empty password; nullptr
// when they make none or it stays locked.
inline PdfDocumentPtr openUnlocked(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    PdfDocumentPtr doc = PdfDocument::open(bytes);
    if (!doc)
        return nullptr;
    if (doc->isLocked() && !doc->unlock(QString()))
        return nullptr;
    return doc;
}

} // namespace fuzzsupport
