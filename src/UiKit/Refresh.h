#pragma once

#include <QObject>

#include <functional>

// Collects change bits from model signals and hands them to a view once per
// event-loop turn, so that a burst of changes (sixty highlights, a page move
// with its selection and version) costs one refresh. Views read the bits to
// learn what changed.
class Coalescer : public QObject {
public:
    explicit Coalescer(std::function<void(quint32 bits)> flush, QObject* parent = nullptr);

    // Records `bits`; the first mark of a turn schedules one flush.
    void mark(quint32 bits);
    // Delivers pending bits now (nothing when none are pending).
    void flushNow();
    quint32 pending() const { return m_pending; }

    // Marks `bit` whenever `signal` of `sender` fires.
    template <class Sender, class Signal>
    void watch(const Sender* sender, Signal signal, quint32 bit)
    {
        QObject::connect(sender, signal, this, [this, bit] { mark(bit); });
    }

private:
    std::function<void(quint32)> m_flush;
    quint32 m_pending = 0;
    bool m_scheduled = false;
};
