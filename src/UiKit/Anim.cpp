#include "Anim.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QPropertyAnimation>

#include <cmath>

namespace Anim {

namespace {

// f(t) = 1 − (1 + ωt)·e^(−ωt) with ω = 2π / 0.3 s, run for 450 ms and scaled
// so that it ends exactly at 1.
qreal springCurve(qreal progress)
{
    constexpr double omega = 2.0 * M_PI / 0.3;
    constexpr double total = 0.45;
    auto f = [](double t) { return 1.0 - (1.0 + omega * t) * std::exp(-omega * t); };
    static const double end = f(total);
    return f(progress * total) / end;
}

std::optional<Spec>& currentSlot()
{
    static std::optional<Spec> slot;
    return slot;
}

} // namespace

Spec spring()
{
    QEasingCurve c;
    c.setCustomType(springCurve);
    return {c, 450};
}

Spec easeInOut()
{
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return {c, 200};
}

bool enabled()
{
    static const bool on = qgetenv("KIVORA_NO_ANIMATION") != "1";
    return on;
}

int duration(const Spec& spec) { return enabled() ? spec.milliseconds : 0; }

std::optional<Spec> current() { return currentSlot(); }

void with(const Spec& spec, const std::function<void()>& change)
{
    std::optional<Spec> saved = currentSlot();
    currentSlot() = spec;
    change();
    currentSlot() = saved;
}

QVariantAnimation* animate(QObject* target, const QByteArray& property, const QVariant& to, const Spec& spec)
{
    const QByteArray key = "_kivoraAnim_" + property;
    if (auto* running = target->property(key.constData()).value<QObject*>())
        delete running;
    const int ms = duration(spec);
    if (ms <= 0) {
        target->setProperty(property.constData(), to);
        return nullptr;
    }
    auto* a = new QPropertyAnimation(target, property, target);
    a->setDuration(ms);
    a->setEasingCurve(spec.curve);
    a->setEndValue(to);
    target->setProperty(key.constData(), QVariant::fromValue<QObject*>(a));
    QObject::connect(a, &QObject::destroyed, target,
                     [target, key] { target->setProperty(key.constData(), QVariant()); });
    a->start(QAbstractAnimation::DeleteWhenStopped);
    return a;
}

} // namespace Anim
