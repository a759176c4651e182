#pragma once

#include "Units/BatchUnit.h"
#include "Units/ImagesToPdfUnit.h"
#include "Units/PdfToImagesUnit.h"
#include "Units/ProtectUnit.h"
#include "Units/RedactFindUnit.h"
#include "Units/SplitUnit.h"
#include "Units/WatermarkUnit.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a tool window holds besides its tool, its document, its close action
// and its job list: the chosen sources and every tool's options (each
// declared beside its tool's unit), at the values a new window starts
// with. The compression level and the grey switch are not here: they are
// stored settings, shared with every other window (see
// ToolPanel::levelRaw()).
struct ToolState : SplitOptions,
                   ImagesToPdfOptions,
                   PdfToImagesOptions,
                   PasswordOptions,
                   WatermarkOptions,
                   RedactFindOptions,
                   BatchOptions {
    QStringList files;            // the chosen files, in the order shown
    std::optional<QString> error; // the error line
    bool dropping = false;        // a drag with files is over the window

    // The initial values, with the texts in the interface language.
    static ToolState initial();
};
