#pragma once

// Rewriting finished files with qpdf, as the qpdf module (Module.cpp beside
// this file) offers it.

#include <cstddef>

namespace QpdfModule {

constexpr const char* kName = "qpdf";
// Raised whenever the table below changes.
constexpr int kVersion = 1;

// Takes the bytes of the rewritten file, valid during the call.
using PutFunction = void (*)(void* context, const char* data, size_t size);

struct Calls {
    // The file with its objects packed into compressed object streams (PDF
    // 1.5), handed to `put`; false (and nothing handed over) for an
    // encrypted file, one that claims PDF/A-1 (which allows none), or one
    // qpdf cannot read.
    bool (*packObjectStreams)(const char* pdf, size_t size, PutFunction put, void* context);
};

} // namespace QpdfModule
