#pragma once

// Merge, split and page ranges.
#include "Platform/Pdf/Pdf.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace PDFOps {

using PageGroup = QList<int>; // 0-based page indexes

// One PDF of all pages of the inputs (PDFs and images) in order.
void merge(const QStringList& inputs, const QString& out, const QMap<QString, QString>& passwords = {});

// One file per non-empty group, "name (3-5).pdf" in `folder`; returns the
// written paths in group order.
QStringList split(const PdfDocument& doc, const QString& name, const QList<PageGroup>& groups, const QString& folder);

// "1-3, 5, 8-" into groups. Throws OpError::badRange.
QList<PageGroup> parseRanges(const QString& text, int pageCount);

// Consecutive groups of `every` pages (1 or less: single pages).
QList<PageGroup> chunks(int every, int pageCount);

} // namespace PDFOps
