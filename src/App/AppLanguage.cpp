#include "AppLanguage.h"

#include "QuitPath.h"

#include "Platform/Defaults/Defaults.h"

#include <QLocale>

namespace {
const QString key = QStringLiteral("AppleLanguages");
}

namespace AppLanguage {

QList<Entry> all()
{
    return {
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},  {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Русский")}, {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("ar"), QStringLiteral("العربية")}, {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},  {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
    };
}

QString current()
{
    // Only a real list of strings counts; a one-element list reads back as
    // a plain string in a new process.
    const auto list = Defaults::shared().strictStringList(key);
    if (!list || list->isEmpty())
        return {};
    return list->first();
}

void set(const QString& code)
{
    Defaults& d = Defaults::shared();
    if (code.isEmpty())
        d.remove(key);
    else
        d.setValue(key, QStringList{code});
    d.sync();
}

namespace {

// One of our codes for a system language name ("de_DE", "zh-Hans-CN",
// "ar"), or "" when we do not offer it.
QString match(const QString& systemName)
{
    const QLocale loc(systemName);
    if (loc.language() == QLocale::C)
        return {};
    if (loc.language() == QLocale::Chinese) {
        // Only simplified script is offered; traditional falls through.
        if (loc.script() == QLocale::TraditionalChineseScript)
            return {};
        return QStringLiteral("zh-Hans");
    }
    const QString lang = QLocale::languageToCode(loc.language());
    for (const Entry& e : all())
        if (e.code == lang)
            return e.code;
    return {};
}

} // namespace

QString preferred()
{
    const QString stored = current();
    for (const Entry& e : all())
        if (e.code == stored)
            return stored;
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QString m = match(name);
        if (!m.isEmpty())
            return m;
    }
    return QStringLiteral("tr");
}

namespace {
QString& runLanguage()
{
    static QString code;
    return code;
}
} // namespace

QString inUse()
{
    if (runLanguage().isEmpty())
        runLanguage() = preferred();
    return runLanguage();
}

void startIn(const QString& code) { runLanguage() = code; }

void relaunch() { QuitPath::requestQuit(QuitPath::Relaunch); }

} // namespace AppLanguage

namespace UIDirection {

Qt::LayoutDirection of(const QString& code)
{
    return QLocale(code).textDirection() == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::LayoutDirection current() { return of(AppLanguage::inUse()); }

} // namespace UIDirection
