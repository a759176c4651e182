#pragma once

#include "ToolUnit.h"

#include <QColor>
#include <QString>

class QCheckBox;
class QLineEdit;
class WatermarkPreview;
namespace ToolControls {
class ColorWell;
class Slider;
}

// The watermark tool's options.
struct WatermarkOptions {
    QString wmText;          // "ASLI GİBİDİR" in the interface language
    double wmOpacity = 0.18; // 0.05..0.6
    double wmSize = 64;      // 24..140 points
    QColor wmColor;          // the system red
    bool wmDiagonal = true;

    // The values a new window starts with.
    static WatermarkOptions initial();
    // The system red of the watermark.
    static QColor systemRed();
};

// Watermark: the mark on the open document's pages, or on every page of
// each file into a copy beside it.
class WatermarkUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(WatermarkUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::watermark;
    WatermarkUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    bool takesFrontDocument() const override { return true; }

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;
    void refreshOptions(const ToolPanel& panel) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;

private:
    QLineEdit* m_text = nullptr;
    ToolControls::Slider* m_opacity = nullptr;
    ToolControls::Slider* m_size = nullptr;
    ToolControls::ColorWell* m_color = nullptr;
    QCheckBox* m_diagonal = nullptr;
    WatermarkPreview* m_preview = nullptr;
};
