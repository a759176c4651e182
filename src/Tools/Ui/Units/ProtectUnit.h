#pragma once

#include "ToolUnit.h"

#include <QString>

class QCheckBox;
class QLineEdit;
namespace ToolControls {
class Text;
}

// The password tools' options (protect and unlock share the first field).
struct PasswordOptions {
    QString pw1; // protect: the new password; unlock: the file's
    QString pw2; // protect: the new password again
    QString ownerPw;
    bool allowPrint = true;
    bool allowCopy = false;
};

// Protect: a copy of the open document or of one file with an opening
// password and the chosen permissions, under a name the user gives.
class ProtectUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(ProtectUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::protect;
    ProtectUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    // Password equality as the tool checks it: canonically equivalent texts
    // are equal, nothing else is folded or trimmed.
    static bool samePassword(const QString& a, const QString& b);
    // The most bytes of a password the file can hold (UTF-8).
    static constexpr int maxPasswordBytes = 127;

    bool takesFrontDocument() const override { return true; }

    void buildOptions(ToolPanel& panel, QVBoxLayout* column) override;
    void refreshOptions(const ToolPanel& panel) override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;

private:
    QLineEdit* m_pw1 = nullptr;
    QLineEdit* m_pw2 = nullptr;
    ToolControls::Text* m_mismatch = nullptr;
    QLineEdit* m_ownerPw = nullptr;
    QCheckBox* m_allowPrint = nullptr;
    QCheckBox* m_allowCopy = nullptr;
};
