#pragma once

#include "ToolUnit.h"

#include <QString>

#include <optional>

class QComboBox;
namespace ToolControls {
class Segmented;
}

// The batch tool's folder and options.
struct BatchOptions {
    std::optional<QString> batchFolder;
    int batchOp = 0; // 0 compress, 1 recognise
    bool subfolders = true;
};

// Batch: every PDF of a folder (and of its sub-folders when asked)
// compressed at the stored level or recognised, into a results folder.
class BatchUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(BatchUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::batch;
    BatchUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    bool worksOnFolder() const override { return true; }

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;
    void refreshOptions(const ToolPanel& panel) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;

private:
    ToolControls::Segmented* m_op = nullptr;
    QWidget* m_levelRow = nullptr;
    QComboBox* m_level = nullptr;
};
