#pragma once

#include "BarButton.h"
#include "Tool.h"

#include "UiKit/Labels.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <QWidget>

class Coalescer;
class DocModel;
class QLabel;
class QMenu;

// The filled push button of the main action, white text on the accent, at
// the small control size.
class ProminentButton : public QPushButton {
    Q_OBJECT
public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

// The wand button of the top bar and its menu of whole-document commands:
// pages in and out, the file tools on this document, text recognition, the
// signature pad and printing. Every entry reads the model when chosen.
class ToolsMenu : public QToolButton {
    Q_OBJECT
public:
    explicit ToolsMenu(DocModel* model, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    DocModel* m_model;
};

// The single row of controls across the top of a document window: sidebar
// toggle, title and page counter, the tool buttons, zoom, the tools menu,
// share and save. Follows the model through one coalesced refresh per
// event-loop turn.
class TopBar : public QWidget {
    Q_OBJECT
public:
    explicit TopBar(DocModel* model, QWidget* parent = nullptr);

    static constexpr int barHeight = 52;
    // The narrowest the title block gets (the text is cut below its width).
    static constexpr int titleMinWidth = 120;

    // The colours of the highlight button's menu, in order.
    struct HighlightColor {
        QString title;
        QColor color;
    };
    static QList<HighlightColor> highlightColors();

    BarButton* sidebarToggle() const { return m_sidebar; }
    BarButton* toolButton(Tool tool) const { return m_tools.value(tool); }
    BarButton* zoomOutButton() const { return m_zoomOut; }
    BarButton* zoomInButton() const { return m_zoomIn; }
    ToolsMenu* toolsMenu() const { return m_toolsMenu; }
    BarButton* shareButton() const { return m_share; }
    QPushButton* saveButton() const { return m_save; }
    ElidedLabel* titleLabel() const { return m_title; }
    QWidget* dirtyDot() const { return m_dot; }
    ElidedLabel* pageCounter() const { return m_counter; }
    QWidget* titleBlock() const { return m_titleBlock; }

    // The context menu of a tool button (nullptr for tools without one),
    // parented to `parent`; shown on a secondary click.
    QMenu* contextMenu(Tool tool, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void toolClicked(Tool tool);
    void refresh(quint32 bits);

    DocModel* m_model;
    Coalescer* m_refresh;
    BarButton* m_sidebar;
    QWidget* m_titleBlock;
    ElidedLabel* m_title;
    QWidget* m_dot;
    ElidedLabel* m_counter;
    QHash<Tool, BarButton*> m_tools;
    BarButton* m_zoomOut;
    BarButton* m_zoomIn;
    ToolsMenu* m_toolsMenu;
    BarButton* m_share;
    ProminentButton* m_save;
};
