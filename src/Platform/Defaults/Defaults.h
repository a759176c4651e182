#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// The application's persistent settings: one QSettings file named after the
// application id, with no fall-back to organisation-wide or system files.
//
// QSettings has no change notification; every write through this wrapper
// emits changed(key), so a value set in one window reaches the others at
// once. Lists are read tolerantly: a new process reads a one-element list
// back as a plain string and an empty list as nothing.
class Defaults : public QObject {
    Q_OBJECT
public:
    // The application's settings (made on first use).
    static Defaults& shared();
    // Drops the shared instance, so the next shared() reads the settings file
    // afresh (tests that change XDG_CONFIG_HOME).
    static void resetShared();
    // A wrapper over a given settings object (tests).
    explicit Defaults(std::unique_ptr<QSettings> settings, QObject* parent = nullptr);
    ~Defaults() override;

    // The application id, which names the settings file too.
    static QString appId();

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    QString string(const QString& key, const QString& fallback = {}) const;
    // true/false, also when stored as the text "true"/"false" or a number.
    bool boolean(const QString& key, bool fallback = false) const;
    // A list of strings however it comes back: a list, a single string (one
    // element), nothing or an empty value (no elements). Other types: none.
    QStringList stringList(const QString& key) const;
    // A list only when the stored value really is a list of strings (or one
    // string, as a one-element list reads back); none otherwise.
    std::optional<QStringList> strictStringList(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void sync();

    // Changes are written to disk shortly after they are made; between
    // holdWrites() and releaseWrites() they wait (the process sees them at
    // once, and an explicit sync() or the end of the process still writes
    // them). For the start: the first window need not wait for the disk.
    void holdWrites();
    void releaseWrites();

    QSettings& settings() { return *m_settings; }

signals:
    void changed(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QSettings> m_settings;
    bool m_holding = false;
    bool m_writeDue = false;
};

// Strict number parsing for texts that come from outside (URLs, scripts):
// no blanks, no signs where none belong, finite values only. Qt's toInt(" 3")
// and toDouble("nan") would accept what these refuse.
namespace Strict {
std::optional<long long> integer(const QString& text);
std::optional<double> number(const QString& text);
}
