/*
 * Chooses the language of the module's texts and looks them up, with the Turkish text as both key
 * and fallback. A forced code wins over the first preferred language. dil() works the choice out
 * again on each call, so t() and f() follow a change at once, while labels already filled keep
 * their text.
 */
#include "ZMTMetin.h"

#include <QLocale>

namespace ZMTMetin {

namespace {

std::optional<QString>& forced()
{
    static std::optional<QString> code;
    return code;
}

std::function<QStringList()>& provider()
{
    static std::function<QStringList()> p;
    return p;
}

QStringList preferred()
{
    if (provider())
        return provider()();
    return QLocale::system().uiLanguages();
}

} // namespace

const QStringList& diller()
{
    static const QStringList d = {QStringLiteral("en"),     QStringLiteral("ru"), QStringLiteral("de"),
                                  QStringLiteral("ar"),     QStringLiteral("ko"), QStringLiteral("ja"),
                                  QStringLiteral("zh-Hans")};
    return d;
}

std::optional<QString> zorlaDil() { return forced(); }

void setZorlaDil(std::optional<QString> code) { forced() = std::move(code); }

void setTercihProvider(std::function<QStringList()> p) { provider() = std::move(p); }

QString dil()
{
    if (forced())
        return *forced();
    const QStringList list = preferred();
    if (list.isEmpty())
        return QStringLiteral("tr");
    const QString& first = list.first();
    if (first.startsWith(QLatin1String("zh")))
        return QStringLiteral("zh-Hans");
    // Two letters decide: "de-AT" gives "de" and "fr-FR" gives "en". Chinese is handled earlier
    // because "zh" alone is not a column; "zh-Hant" therefore also gives "zh-Hans".
    const QString code = first.left(2);
    if (code == QLatin1String("tr") || diller().contains(code))
        return code;
    return first == QLatin1String("Base") ? QStringLiteral("tr") : QStringLiteral("en");
}

bool sagdanSola() { return dil() == QLatin1String("ar"); }

QString t(const QString& key)
{
    const QString language = dil();
    if (language == QLatin1String("tr"))
        return key;
    const qsizetype column = diller().indexOf(language);
    if (column < 0)
        return key;
    const auto row = tablo().constFind(key);
    if (row == tablo().constEnd() || column >= row->size() || row->at(column).isEmpty())
        return key;
    return row->at(column);
}

QString f(const QString& key, std::initializer_list<QString> args)
{
    const QString format = t(key);
    QString out;
    out.reserve(format.size());
    auto next = args.begin();
    qsizetype i = 0;
    while (i < format.size()) {
        // Once the arguments run out, a further "%@" is copied as it stands; surplus arguments are
        // dropped. In German "%@ boş" with "12 GB" gives "12 GB frei".
        if (format[i] == QLatin1Char('%') && i + 1 < format.size() && format[i + 1] == QLatin1Char('@') &&
            next != args.end()) {
            out += *next++;
            i += 2;
            continue;
        }
        out += format[i++];
    }
    return out;
}

} // namespace ZMTMetin
