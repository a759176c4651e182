#pragma once

#include "ToolUnit.h"

class QLineEdit;

// Unlock: a copy of one file without the password the user knows, beside
// it. Its password is the first field of PasswordOptions.
class UnlockUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(UnlockUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::unlock;
    UnlockUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;
    void refreshOptions(const ToolPanel& panel) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;

private:
    QLineEdit* m_password = nullptr;
};
