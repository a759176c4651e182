#pragma once

class QString;
class QWidget;

// What the application's windows share: the kind each is (start, document,
// tool, jobs, signature; read back by the registry and the tests) and the
// frame kept in the settings under a name.
namespace WindowFrames {
extern const char* const kindProperty;
void setKind(QWidget* w, const char* kind);
void save(QWidget* w, const QString& name);
}
