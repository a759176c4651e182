/*
 * Wraps one QSettings object so that reads go through type checks and writes end in a changed
 * signal. Setters store first and emit after, so a slot that reads the key back sees the new
 * value. Between holdWrites() and releaseWrites() an event filter keeps back the request by which
 * QSettings writes itself to disk. The Strict functions at the end stand apart and parse whole
 * texts or give nothing.
 */
#include "Defaults.h"

#include <QEvent>

#include <charconv>
#include <cmath>
#include <utility>

namespace {

std::unique_ptr<Defaults>& sharedSlot()
{
    static std::unique_ptr<Defaults> slot;
    return slot;
}

std::unique_ptr<QSettings> appSettings()
{
    auto s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Defaults::appId());
    s->setFallbacksEnabled(false);
    return s;
}

} // namespace

Defaults& Defaults::shared()
{
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<Defaults>(appSettings());
    return *slot;
}

// References from an earlier shared() dangle after this, so none may be kept across it.
void Defaults::resetShared() { sharedSlot().reset(); }

Defaults::Defaults(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{
    // Dereferenced at once, so settings must not be null; a handed-in object loses its fallbacks
    // here as well.
    m_settings->setFallbacksEnabled(false);
}

Defaults::~Defaults() = default;

QString Defaults::appId() { return QStringLiteral(KIVORA_APP_ID); }

bool Defaults::contains(const QString& key) const { return m_settings->contains(key); }

QVariant Defaults::value(const QString& key, const QVariant& fallback) const
{
    return m_settings->value(key, fallback);
}

QString Defaults::string(const QString& key, const QString& fallback) const
{
    const QVariant v = m_settings->value(key);
    // toString() would turn a list of several strings into empty text, so lists count as unset.
    if (!v.isValid() || v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList)
        return fallback;
    return v.toString();
}

bool Defaults::boolean(const QString& key, bool fallback) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Text and numbers meet here: " TRUE " and 1 give true, while 2 or "yes" give the fallback.
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("0"))
        return false;
    return fallback;
}

std::optional<QStringList> Defaults::strictStringList(const QString& key) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::QStringList: return v.toStringList();
    case QMetaType::QString:
        // What a one-element list reads back as in a new process; an empty
        // text is what an empty list may read back as.
        return v.toString().isEmpty() ? QStringList() : QStringList{v.toString()};
    case QMetaType::QVariantList: {
        QStringList out;
        for (const QVariant& e : v.toList()) {
            // One element of another type refuses the whole list: "a" followed by 7 gives nullopt,
            // not a shortened list.
            if (e.typeId() != QMetaType::QString)
                return std::nullopt;
            out.append(e.toString());
        }
        return out;
    }
    default: return std::nullopt;
    }
}

QStringList Defaults::stringList(const QString& key) const { return strictStringList(key).value_or(QStringList()); }

void Defaults::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
    emit changed(key);
}

void Defaults::remove(const QString& key)
{
    // QSettings removes the keys below this one too, but only key itself is announced.
    m_settings->remove(key);
    emit changed(key);
}

void Defaults::sync() { m_settings->sync(); }

void Defaults::holdWrites()
{
    if (m_holding)
        return;
    m_holding = true;
    m_settings->installEventFilter(this);
}

void Defaults::releaseWrites()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_settings->removeEventFilter(this);
    // QSettings does not ask again while its changes are unwritten, so a swallowed request must be
    // made good here. The exchange also clears the mark for the next hold.
    if (std::exchange(m_writeDue, false))
        m_settings->sync();
}

bool Defaults::eventFilter(QObject* watched, QEvent* event)
{
    // QSettings asks itself to write its changes with an update request
    // (once, until they are written).
    if (m_holding && watched == m_settings.get() && event->type() == QEvent::UpdateRequest) {
        m_writeDue = true;
        // Returning true stops the event before QSettings sees it and syncs.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

namespace Strict {

std::optional<long long> integer(const QString& text)
{
    // Characters outside Latin-1 become '?', which from_chars refuses.
    const QByteArray s = text.toLatin1();
    if (s.isEmpty() || text.size() != s.size() || s.front() == '+')
        return std::nullopt;
    long long v = 0;
    const char* end = s.constData() + s.size();
    auto [ptr, ec] = std::from_chars(s.constData(), end, v);
    // The whole text must be used up: "12px" stops at 'p' and is refused, as is a value too large
    // for long long. "-5" passes.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return v;
}

std::optional<double> number(const QString& text)
{
    const QByteArray s = text.toLatin1();
    if (s.isEmpty() || text.size() != s.size() || s.front() == '+')
        return std::nullopt;
    for (char c : s)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' || c == 'E'))
            return std::nullopt; // no "nan", "inf" or hexadecimal forms
    double v = 0;
    const char* end = s.constData() + s.size();
    auto [ptr, ec] = std::from_chars(s.constData(), end, v);
    // "1e3" gives 1000; "1e999" fails as out of range, and "1-2" because parsing stops at the
    // second sign.
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace Strict
