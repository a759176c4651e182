#pragma once

#include "ToolUnit.h"

class QCheckBox;

// The images-to-PDF tool's options.
struct ImagesToPdfOptions {
    bool a4 = true;
};

// Images to PDF: the listed images (and PDFs) in order, one page each, into
// one PDF the user names.
class ImagesToPdfUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(ImagesToPdfUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::imagesToPDF;
    ImagesToPdfUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    bool keepsSeveralFiles() const override { return true; }
    bool takesImages() const override { return true; }
    QStringList panelTypes() const override;
    QString emptyListText() const override;
    bool ordersFiles() const override { return true; }

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;
    void refreshOptions(const ToolPanel& panel) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;

private:
    QCheckBox* m_a4 = nullptr;
};
