/*
 * Gives each canvas tool its fixed raw name, its translated title and hint, and its hash, and
 * finds a tool again from its raw name. The lookup and the hash both go through the raw name,
 * which is never translated.
 */
#include "Tool.h"

#include <QCoreApplication>
#include <QHash>

QString rawValue(Tool tool)
{
    // There is no default case, so that a compiler that checks switches over enums can point out a
    // tool left out here. The return after the switch serves only values outside the enum.
    switch (tool) {
    case Tool::select: return QStringLiteral("select");
    case Tool::highlight: return QStringLiteral("highlight");
    case Tool::note: return QStringLiteral("note");
    case Tool::text: return QStringLiteral("text");
    case Tool::sign: return QStringLiteral("sign");
    case Tool::redact: return QStringLiteral("redact");
    }
    return {};
}

std::optional<Tool> toolFromRaw(const QString& raw)
{
    // Searches the list of tools instead of keeping a second table of names. A tool missing from
    // allTools() would therefore never be found here.
    for (Tool t : allTools())
        if (rawValue(t) == raw)
            return t;
    return std::nullopt;
}

QString title(Tool tool)
{
    switch (tool) {
    case Tool::select: return QCoreApplication::translate("Tool", "Seç");
    case Tool::highlight: return QCoreApplication::translate("Tool", "Vurgula");
    case Tool::note: return QCoreApplication::translate("Tool", "Not");
    case Tool::text: return QCoreApplication::translate("Tool", "Metin");
    case Tool::sign: return QCoreApplication::translate("Tool", "İmza");
    case Tool::redact: return QCoreApplication::translate("Tool", "Karart");
    }
    return {};
}

QString hint(Tool tool)
{
    switch (tool) {
    case Tool::select:
        return QCoreApplication::translate("Tool", "Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ⌫ ile sil.");
    case Tool::highlight: return QCoreApplication::translate("Tool", "Vurgulamak istediğin metni seç.");
    case Tool::note: return QCoreApplication::translate("Tool", "Notun duracağı yere tıkla.");
    case Tool::text: return QCoreApplication::translate("Tool", "Yazının başlayacağı yere tıkla.");
    case Tool::sign:
        return QCoreApplication::translate("Tool", "İmzanın duracağı yere tıkla; sonra sürükleyerek taşı.");
    case Tool::redact:
        return QCoreApplication::translate("Tool", "Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur.");
    }
    return {};
}

// The order matters beyond this list: the top bar lays out its tool buttons in it.
QList<Tool> allTools() { return {Tool::select, Tool::highlight, Tool::note, Tool::text, Tool::sign, Tool::redact}; }

size_t qHash(Tool tool, size_t seed) noexcept { return ::qHash(rawValue(tool), seed); }
