#pragma once

#include "Platform/Pdf/PdfTypes.h"
#include "UiKit/Chip.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

class DocModel;
class QLabel;

// How to use the active tool, with "Bitti" to leave it.
class HintChip : public Chip {
    Q_OBJECT
public:
    HintChip(std::function<void()> done, QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    QPushButton* doneButton() const { return m_done; }

private:
    ChipParts::WrapText* m_text;
    ChipParts::ChipButton* m_done;
};

// The annotation selected on the canvas: its kind, shrink and enlarge (for
// signatures and free text) and delete.
class AnnotationChip : public Chip {
    Q_OBJECT
public:
    explicit AnnotationChip(DocModel* model, QWidget* parent = nullptr);
    PdfAnnotationPtr annotation() const { return m_annotation; }
    void setAnnotation(const PdfAnnotationPtr& annotation);

    QString label() const;
    QPushButton* shrinkButton() const { return m_shrink; }
    QPushButton* growButton() const { return m_grow; }
    QPushButton* removeButton() const { return m_remove; }

    // "İmza", "Karartma alanı" or "Eklenti", tested in that order.
    static QString kindLabel(const PdfAnnotation& annotation);
    // Signatures and free text can be resized from the chip.
    static bool resizable(const PdfAnnotation& annotation);

    static constexpr double shrinkFactor = 0.85;
    static constexpr double growFactor = 1.18;

private:
    DocModel* m_model;
    PdfAnnotationPtr m_annotation;
    QLabel* m_label;
    ChipParts::ChipButton* m_shrink;
    ChipParts::ChipButton* m_grow;
    ChipParts::ChipButton* m_remove;
};

// Pending black-out areas, with a save button that makes them final.
class RedactionChip : public Chip {
    Q_OBJECT
public:
    explicit RedactionChip(DocModel* model, QWidget* parent = nullptr);
    void setCount(int count);
    QString text() const;
    QPushButton* saveButton() const { return m_save; }

    // The sentence for `count` areas.
    static QString sentence(int count);

private:
    DocModel* m_model;
    ChipParts::WrapText* m_text;
    ChipParts::ChipButton* m_save;
};
