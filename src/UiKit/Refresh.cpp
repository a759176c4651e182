/*
 * Gathers bits until a queued call delivers them through one callback.
 */
#include "Refresh.h"

#include <QMetaObject>

Coalescer::Coalescer(std::function<void(quint32)> flush, QObject* parent) : QObject(parent), m_flush(std::move(flush))
{
}

void Coalescer::mark(quint32 bits)
{
    m_pending |= bits;
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { flushNow(); }, Qt::QueuedConnection);
}

void Coalescer::flushNow()
{
    // Both fields are reset before the callback runs, so bits marked inside it are kept and
    // schedule another flush.
    m_scheduled = false;
    const quint32 bits = m_pending;
    m_pending = 0;
    if (bits && m_flush)
        m_flush(bits);
}
