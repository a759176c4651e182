#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>

// The family module's own texts. Every text is written in Turkish, which is
// also its key; the module carries its translations into seven languages and
// picks the language itself, following the application's interface language
// (or a forced one).
namespace ZMTMetin {

// The translation columns, in table order.
const QStringList& diller();
// Turkish key → one translation per column of diller(), built once.
const QHash<QString, QStringList>& tablo();

// A forced language code (unchecked); none by default.
std::optional<QString> zorlaDil();
void setZorlaDil(std::optional<QString> code);

// Where the preferred languages come from (the application's interface
// language); by default the system's list. An empty function puts the
// default back.
void setTercihProvider(std::function<QStringList()> provider);

// The language in force, worked out on every call.
QString dil();
// Right to left: the language is Arabic.
bool sagdanSola();

// `key` in the language in force; the key itself for Turkish, for a language
// outside the table and for a missing row.
QString t(const QString& key);
// t(key) with each "%@" replaced by the next argument, left to right in one
// pass (a "%@" inside an argument stays as it is).
QString f(const QString& key, std::initializer_list<QString> args);
inline QString f(const QString& key, const QString& arg) { return f(key, {arg}); }

}
