#include "Translations.h"

#include "AppLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

namespace {
// Catalogue file suffix for a language code ("zh-Hans" → "zh_CN").
QString fileCode(const QString& code)
{
    return code == QLatin1String("zh-Hans") ? QStringLiteral("zh_CN") : code;
}
}

QString catalogue(const QString& code)
{
    return QStringLiteral(":/i18n/kivora_%1.qm").arg(fileCode(code));
}

void install(const QString& code)
{
    auto* app = QCoreApplication::instance();
    if (code != QLatin1String("tr")) {
        auto* ours = new QTranslator(app);
        if (ours->load(catalogue(code)))
            QCoreApplication::installTranslator(ours);
        else
            delete ours;
    }
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + fileCode(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QGuiApplication::setLayoutDirection(UIDirection::of(code));
}

} // namespace Translations
