/*
 * Builds the settings window and keeps at most one shared copy of it. The constructor lays out two
 * padded tabs with the footer, and showWindow() creates, centres and raises the shared window. A
 * guarded pointer links the two: closing the window deletes it, the pointer turns null, and the
 * next showWindow() builds a new one.
 */
#include "SettingsView.h"

#include "AppLanguage.h"
#include "GeneralSettings.h"

#include "UiKit/Symbol.h"
#include "UiKit/Theme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QPointer<SettingsView> g_window;

// `content` inside a 20-point padding.
QWidget* padded(QWidget* content, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(20, 20, 20, 20);
    l->addWidget(content);
    return page;
}

} // namespace

SettingsView::SettingsView(QWidget* parent) : QWidget(parent), m_tabs(new QTabWidget)
{
    setObjectName(QStringLiteral("KivoraSettings"));
    setLayoutDirection(UIDirection::current());
    // A view built directly stays with its creator after closing; showWindow() switches this on
    // for the shared window.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_tabs->setObjectName(QStringLiteral("settingsTabs"));
    m_tabs->setFixedSize(560, 500);
    m_tabs->setDocumentMode(false);
    QPalette pal = m_tabs->palette();
    pal.setColor(QPalette::Highlight, Theme::blue());
    m_tabs->setPalette(pal);

    m_general = new GeneralSettings;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("generalScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(padded(m_general, scroll));
    // The tab widget becomes the scroll area's parent here, which is why it was made without one.
    m_tabs->addTab(scroll, Symbol::icon(QStringLiteral("gearshape"), 16, Theme::secondary(palette())), tr("Genel"));

    auto* updatesPage = new QWidget;
    m_updates = settingsUpdateTab(updatesPage);
    auto* ul = new QVBoxLayout(updatesPage);
    ul->setContentsMargins(20, 20, 20, 20);
    ul->addWidget(m_updates);
    m_tabs->addTab(updatesPage,
                   Symbol::icon(QStringLiteral("arrow.triangle.2.circlepath"), 16, Theme::secondary(palette())),
                   tr("Güncelleme"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(settingsWithFooter(m_tabs));
    // Ties the window to its layout's size hint: the fixed tabs plus whatever the footer adds, so
    // the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The window is named after the tab shown, as settings windows are.
    setWindowTitle(m_tabs->tabText(0));
    // Connected after the tabs were added, so the signal for the first tab has already passed;
    // that is why the title is set by hand above.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) { setWindowTitle(m_tabs->tabText(i)); });
}

SettingsView* SettingsView::existing() { return g_window.data(); }

SettingsView* SettingsView::showWindow()
{
    if (!g_window) {
        g_window = new SettingsView;
        g_window->setAttribute(Qt::WA_DeleteOnClose, true);
        // Opens centred on the screen the user works on, not at its corner.
        const QWidget* active = QApplication::activeWindow();
        QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            // A widget not yet shown still has a default size, so it is sized first or the
            // centring below would use wrong numbers. With an area centred at (959, 539) and a
            // window of 560 × 540, the corner lands at (679, 269).
            g_window->adjustSize();
            const QRect area = screen->availableGeometry();
            g_window->move(area.center() - QPoint(g_window->width() / 2, g_window->height() / 2));
        }
    }
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window.data();
}
