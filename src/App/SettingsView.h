#pragma once

#include <QPointer>
#include <QWidget>

class QTabWidget;

// The settings window: two tabs in a fixed 560 × 500 frame, "Genel"
// (GeneralSettings, scrolled) and "Güncelleme" (the update settings), with
// the credit footer under them. Its object name holds "settings", so the
// launch sweep closes it during the first seconds after start.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    explicit SettingsView(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    // The General tab's content and the update tab's (inside their padding).
    QWidget* general() const { return m_general; }
    QWidget* updates() const { return m_updates; }

    // The application's one settings window, made on first use, shown and
    // brought to the front; a second call raises the same window.
    static SettingsView* showWindow();
    // The window when it exists.
    static SettingsView* existing();

private:
    QTabWidget* m_tabs;
    QWidget* m_general;
    QWidget* m_updates;
};

// What other parts of the application put into the window, each defined in
// a source file of its own so that it can change without touching this one.
//
// The content of the "Güncelleme" tab, made for `parent` (SettingsUpdateTab.cpp).
QWidget* settingsUpdateTab(QWidget* parent);
// The window's content with the footer under it (SettingsFooter.cpp): given
// the tabs, returns the widget the window lays out (the tabs themselves
// when there is no footer).
QWidget* settingsWithFooter(QWidget* tabs);
