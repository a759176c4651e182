#pragma once

#include "ToolUnit.h"

#include "Operations/Find.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

// The find-and-black-out tool's options.
struct RedactFindOptions {
    QSet<PDFOps::Pattern> patterns{PDFOps::Pattern::tckn, PDFOps::Pattern::iban};
    QString findText;
    std::optional<int> found; // places marked by the last search
};

// Find and black out: marks what the chosen patterns and the text find in
// the open document, for the user to check and save.
class RedactFindUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(RedactFindUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::redactFind;
    RedactFindUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;
    void refreshOptions(const ToolPanel& panel) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;

private:
    QMap<PDFOps::Pattern, QCheckBox*> m_patterns;
    QLineEdit* m_findText = nullptr;
    QLabel* m_foundLine = nullptr;
};
