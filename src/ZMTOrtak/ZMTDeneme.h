#pragma once

#include "ZMTEylem.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

// The family test hook: URLs whose host starts with "zmt-" drive the family
// module and take pictures of the windows, for scripts. It acts only where
// the test drivers may (test mode and a test folder given to this process,
// see TestGate), and it writes only inside that folder.
namespace ZMTDeneme {

// Test mode ("testModu"), read on every call.
bool acik();

// The actions "zmt-liste" shows for the given files; none by default.
void setEylemler(std::function<QList<ZMTEylem>(const QList<QUrl>&)> eylemler);
// What "zmt-hakkinda" and "zmt-ayarlar" open; they must return at once.
void setHakkindaAcici(std::function<void()> ac);
void setAyarlarAcici(std::function<void()> ac);
// The application's windows front to back, for "zmt-ciz" (the windows it
// leaves out follow: the active one, then the others newest first).
void setPencereSirasi(std::function<QList<QWidget*>()> sira);

// Runs the command the URL names; true when the URL was taken as one (it is
// then routed no further), whether or not its work could be done.
bool isle(const QString& rawUrl);

// Draws the window's content into a PNG at `path` (logical size × the
// screen's pixel ratio). False when nothing was written.
bool pencereCiz(QWidget* window, const QString& path);

}
