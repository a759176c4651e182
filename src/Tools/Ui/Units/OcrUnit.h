#pragma once

#include "ToolUnit.h"

// Recognition: the open document's own recognition, or each file into a
// searchable copy beside it.
class OcrUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(OcrUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::ocr;
    OcrUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    bool keepsSeveralFiles() const override { return true; }

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;
};
