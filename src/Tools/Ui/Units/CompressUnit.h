#pragma once

#include "ToolUnit.h"

#include "Operations/Compress.h"

#include <QMap>

class QCheckBox;
namespace ToolControls {
class LevelRow;
}

// Compress: the open document or each file, at the stored level (with the
// stored grey switch), beside its source. Its options are the stored
// settings every window shares.
class CompressUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(CompressUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::compress;
    CompressUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    bool keepsSeveralFiles() const override { return true; }
    bool takesFrontDocument() const override { return true; }

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;
    void refreshOptions(const ToolPanel& panel) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;

private:
    QMap<PDFOps::CompressLevel, ToolControls::LevelRow*> m_levels;
    QCheckBox* m_gray = nullptr;
};
