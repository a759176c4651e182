#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QVariant>

#include <functional>
#include <optional>

class QObject;
class QVariantAnimation;

// The two motions of the application: a critically damped spring (response
// 0.3 s, 450 ms to rest) and a 0.2 s ease-in-out. KIVORA_NO_ANIMATION=1 makes
// every duration 0, so tests see final states at once.
namespace Anim {

struct Spec {
    QEasingCurve curve;
    int milliseconds = 0;
};

Spec spring();
Spec easeInOut();

// False when animations are switched off for the process.
bool enabled();
// The spec's duration, or 0 when animations are off.
int duration(const Spec& spec);

// The motion a change made inside with() should use; none outside.
std::optional<Spec> current();
// Runs `change` with `spec` as current(): views that lay out or show and
// hide inside it animate with that motion instead of jumping.
void with(const Spec& spec, const std::function<void()>& change);

// Animates `property` of `target` to `to` (replacing a running animation of
// the same property); sets it at once when the duration is 0. Returns the
// animation, or nullptr when the value was set at once.
QVariantAnimation* animate(QObject* target, const QByteArray& property, const QVariant& to, const Spec& spec);

}
