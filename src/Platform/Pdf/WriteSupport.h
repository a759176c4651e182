// Internal: serialising documents.
#pragma once

#include "PdfDocument.h"

#include <optional>

// The document as it stands, written without any change to it (its own
// encryption kept).
std::optional<QByteArray> snapshot(const PdfDocument& doc, QString* error);

// The finished file: a clean copy of the document without unreachable
// objects or references to pages it no longer has, encrypted as the options
// say.
std::optional<QByteArray> writeDocument(const PdfDocument& doc, const PdfWriteOptions& options, QString* error);

// The file with its objects packed into compressed object streams; nothing
// when that cannot be done or may not be done (encrypted files, PDF/A-1).
std::optional<QByteArray> packObjectStreams(const QByteArray& pdf);
