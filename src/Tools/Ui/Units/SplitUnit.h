#pragma once

#include "ToolUnit.h"

#include <QString>

class QLabel;
class QLineEdit;
class QSpinBox;
namespace ToolControls {
class Segmented;
}

// The split tool's options.
struct SplitOptions {
    int splitMode = 0; // 0 page ranges, 1 every N pages
    QString ranges;
    int everyN = 1; // 1..500
};

// Split: the open document or one file, by page ranges or every N pages,
// into a new folder of parts.
class SplitUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(SplitUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::split;
    SplitUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    bool takesFrontDocument() const override { return true; }

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;
    void refreshOptions(const ToolPanel& panel) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;

private:
    ToolControls::Segmented* m_mode = nullptr;
    QLineEdit* m_ranges = nullptr;
    QLabel* m_rangesNote = nullptr;
    QSpinBox* m_everyN = nullptr;
};
