#pragma once

class QString;
class QWidget;

// What the application's windows share: the kind each is (start, document,
// tool, jobs, signature; read back by the registry and the tests) and the
// frame kept in the settings under a name.
namespace WindowFrames {
extern const char* const kindProperty;
// How long a window must stay put after a move or resize before its frame
// is written.
constexpr int settleMs = 300;
void setKind(QWidget* w, const char* kind);
void save(QWidget* w, const QString& name);
// Keeps `w`'s frame under `name`: once a move or resize has settled (one
// write for a whole drag, not one per step), when the window closes and when
// the application quits, so a quit right after a move keeps the last frame.
void keep(QWidget* w, const QString& name);
}
