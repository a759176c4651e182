#pragma once

// The signature pad: draw a signature or import a photographed one, pick or
// delete a saved one. With a document, the chosen signature becomes what
// the document's sign tool places.

#include "Signatures.h"
#include "SignatureRendering.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class Coalescer;
class DocModel;
class LeadingLabel;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class SignaturePad;

namespace SignaturePadParts {

// The white area the user draws on, 520 × 200.
class DrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawingArea(SignaturePad& pad);
    // Whether the "Buraya imzanı at" placeholder shows.
    bool showsPlaceholder() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SignaturePad& m_pad;
    bool m_drawing = false;
};

// One ink colour: a filled circle, ringed while it is the pad's ink.
class InkSwatch : public QAbstractButton {
    Q_OBJECT
public:
    InkSwatch(const QColor& color, QWidget* parent);
    QColor color() const { return m_color; }
    void setRinged(bool ringed);
    bool isRinged() const { return m_ringed; }
    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_color;
    bool m_ringed = false;
};

// A saved signature's picture on white, outlined in blue while selected.
class Tile : public QAbstractButton {
    Q_OBJECT
public:
    Tile(const Signatures::Item& item, bool selected, QWidget* parent);
    bool isSelected() const { return m_selected; }
    QString id() const { return m_item.id; }
    QSize sizeHint() const override { return {142, 60}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Signatures::Item m_item;
    bool m_selected;
};

} // namespace SignaturePadParts

class SignaturePad : public QWidget {
    Q_OBJECT
public:
    using Stroke = SignatureRendering::Stroke;

    // The pad over `store`, for `model` (none: only managing the saved
    // signatures). `close` dismisses the pad: every finished choice,
    // "Vazgeç" and Escape call it, always as the last thing they do, so it
    // may delete the pad. The pad's height follows its content; a dialog
    // holding it follows along when the dialog's layout has the size
    // constraint QLayout::SetFixedSize.
    SignaturePad(Signatures& store, DocModel* model, std::function<void()> close, QWidget* parent = nullptr);
    ~SignaturePad() override;

    static constexpr int padWidth = 564;
    static constexpr int padding = 22;
    static constexpr int spacing = 14;
    static QSize areaSize() { return {520, 200}; }

    // The ink choices, left to right, and the widths of the picker.
    static QList<QColor> inkChoices();
    static QList<std::pair<QString, double>> widthChoices();

    // --- drawing state ---
    QList<Stroke> strokes() const { return m_strokes; }
    Stroke currentStroke() const { return m_current; }
    QColor ink() const { return m_ink; }
    void setInk(const QColor& ink);
    double inkWidth() const { return m_width; }
    void setInkWidth(double width);

    // The drawn strokes as a picture cut to the ink (null without strokes).
    QImage render() const;

    // --- actions ---
    // "Temizle": every stroke goes.
    void clear();
    // "Kaydet ve Kullan".
    void saveAndUse();
    // "Resimden Al…".
    void importImage();
    // A click on a saved signature's tile.
    void use(const Signatures::Item& item);
    // "Vazgeç" and Escape.
    void cancel();

    // The line under the buttons that says why a save failed; empty when
    // nothing failed.
    QString errorText() const;

    // The gesture on the drawing area, in its coordinates.
    void beginStroke(const QPointF& p);
    void extendStroke(const QPointF& p);
    void endStroke();

signals:
    void strokesChanged();

private:
    friend class SignaturePadParts::DrawingArea;
    void refreshSaved();
    void refreshControls();
    // After a successful save or pick: the document's sign tool and its
    // hint; then close.
    void finish();
    void showError(const QString& text);
    void saveImage(const QImage& image);

    Signatures& m_store;
    QPointer<DocModel> m_model;
    std::function<void()> m_close;

    QList<Stroke> m_strokes;
    Stroke m_current;
    QColor m_ink;
    double m_width = 2.6;

    SignaturePadParts::DrawingArea* m_area = nullptr;
    QList<SignaturePadParts::InkSwatch*> m_swatches;
    QComboBox* m_widthPicker = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_save = nullptr;
    LeadingLabel* m_error = nullptr;
    QWidget* m_saved = nullptr;
    QScrollArea* m_scroll = nullptr;
    QHBoxLayout* m_tiles = nullptr;
    Coalescer* m_refresh = nullptr;
};
