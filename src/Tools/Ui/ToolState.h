#pragma once

#include "Operations/Convert.h"
#include "Operations/Find.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What a tool window holds besides its tool, its document, its close action
// and its job list: the chosen sources and every option, at the values a
// new window starts with. The compression level and the grey switch are not
// here: they are stored settings, shared with every other window (see
// ToolPanel::levelRaw()).
struct ToolState {
    QStringList files;                   // the chosen files, in the order shown
    std::optional<QString> error;        // the error line
    int splitMode = 0;                   // 0 page ranges, 1 every N pages
    QString ranges;
    int everyN = 1;                      // 1..500
    bool a4 = true;
    PDFOps::ImageFormat imgFormat = PDFOps::ImageFormat::png;
    double dpi = 150;                    // 72, 150 or 300
    QString pw1;                         // protect: the new password; unlock: the file's
    QString pw2;                         // protect: the new password again
    QString ownerPw;
    bool allowPrint = true;
    bool allowCopy = false;
    QString wmText;                      // "ASLI GİBİDİR" in the interface language
    double wmOpacity = 0.18;             // 0.05..0.6
    double wmSize = 64;                  // 24..140 points
    QColor wmColor;                      // the system red
    bool wmDiagonal = true;
    QSet<PDFOps::Pattern> patterns{PDFOps::Pattern::tckn, PDFOps::Pattern::iban};
    QString findText;
    std::optional<int> found;            // places marked by the last search
    std::optional<QString> batchFolder;
    int batchOp = 0;                     // 0 compress, 1 recognise
    bool subfolders = true;
    bool dropping = false;               // a drag with files is over the window

    // The initial values, with the texts in the interface language.
    static ToolState initial();
    // The system red of the watermark.
    static QColor systemRed();
};
