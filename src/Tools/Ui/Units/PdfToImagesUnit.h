#pragma once

#include "ToolUnit.h"

#include "Operations/Convert.h"

class QComboBox;
namespace ToolControls {
class Segmented;
}

// The PDF-to-images tool's options.
struct PdfToImagesOptions {
    PDFOps::ImageFormat imgFormat = PDFOps::ImageFormat::png;
    double dpi = 150; // 72, 150 or 300
};

// PDF to images: every page of the open document or of each file as a
// picture, in a new folder.
class PdfToImagesUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(PdfToImagesUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::pdfToImages;
    PdfToImagesUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    bool keepsSeveralFiles() const override { return true; }
    bool takesFrontDocument() const override { return true; }

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;
    void refreshOptions(const ToolPanel& panel) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;

private:
    ToolControls::Segmented* m_format = nullptr;
    QComboBox* m_dpi = nullptr;
};
