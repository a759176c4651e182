#pragma once

#include "ToolUnit.h"

// Merge: the open document or the first file, then the other files (PDFs
// and images), into one PDF the user names.
class MergeUnit final : public ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(MergeUnit)
public:
    static constexpr ToolKind toolKind = ToolKind::merge;
    MergeUnit() : ToolUnit(toolKind) {}

    QColor color() const override;

    bool keepsSeveralFiles() const override { return true; }
    bool takesImages() const override { return true; }
    bool ordersFiles() const override { return true; }
    // A PDF that needs a password cannot be merged.
    QString addedFileProblem(const QString& path) const override;

    QString runTitle() const override;
    bool canRun(const ToolPanel& panel) const override;
    void run(ToolPanel& panel) override;
};
