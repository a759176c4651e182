#pragma once

#include <QObject>

#include <functional>

// Runs work that the first look at the windows does not need once they are
// on screen: when every visible window has been exposed and painted, and
// every page view in them has drawn the pages it shows from their own
// pictures, or after `limitMs` whatever is still missing. With no window on
// screen the work runs at once. Dropped with `context`.
namespace FirstPaint {

void then(QObject* context, std::function<void()> work, int limitMs = 3000);

} // namespace FirstPaint
