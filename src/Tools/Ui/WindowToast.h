#pragma once

#include <QString>

class QWidget;

// A short message at the bottom of a tool or jobs window, as a document
// shows its toast: it goes by itself after the same time, and a newer one
// replaces it.
namespace WindowToast {
void show(QWidget* inside, const QString& text);
// The message the window of `inside` shows now; empty when none.
QString current(const QWidget* inside);
}
