#include "Translations.h"

#include "AppLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace Translations {

namespace {

// Catalogue file suffix for a language code ("zh-Hans" → "zh_CN").
QString fileCode(const QString& code) { return code == QLatin1String("zh-Hans") ? QStringLiteral("zh_CN") : code; }

// Qt's own texts for the standard dialogs, without its names of keys: a
// shortcut reads "Ctrl+Alt+Up" in every language, in one script, where Qt
// would put a translated "Up" beside an untranslated "Ctrl".
class QtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (qstrcmp(context, "QShortcut") == 0)
            return {};
        return QTranslator::translate(context, source, disambiguation, n);
    }
};

// The catalogues installed by the last install(), so that another language
// replaces them instead of piling up.
QPointer<QTranslator>& installedOurs()
{
    static QPointer<QTranslator> t;
    return t;
}

QPointer<QTranslator>& installedQt()
{
    static QPointer<QTranslator> t;
    return t;
}

void replace(QPointer<QTranslator>& slot, QTranslator* next)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot.data();
    }
    slot = next;
    if (next)
        QCoreApplication::installTranslator(next);
}

} // namespace

QString catalogue(const QString& code) { return QStringLiteral(":/i18n/kivora_%1.qm").arg(fileCode(code)); }

void install(const QString& code)
{
    auto* app = QCoreApplication::instance();
    QTranslator* ours = nullptr;
    if (code != QLatin1String("tr")) {
        ours = new QTranslator(app);
        if (!ours->load(catalogue(code))) {
            delete ours;
            ours = nullptr;
        }
    }
    replace(installedOurs(), ours);
    QTranslator* qt = new QtTexts(app);
    if (!qt->load(QStringLiteral("qtbase_") + fileCode(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        qt = nullptr;
    }
    replace(installedQt(), qt);
    QGuiApplication::setLayoutDirection(UIDirection::of(code));
}

} // namespace Translations
