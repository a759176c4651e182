#include "FamilyHooks.h"

#include "AppLanguage.h"
#include "AppServices.h"
#include "WindowManager.h"

#include "ZMTOrtak/ZMTDeneme.h"
#include "ZMTOrtak/ZMTMetin.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

namespace FamilyHooks {

void install(WindowManager& windows)
{
    // The language the interface was started in: a language chosen since
    // takes effect at the next start, for the family texts as for the rest.
    const QString language = AppLanguage::inUse();
    ZMTMetin::setTercihProvider([language] { return QStringList{language}; });

    ZMTDeneme::setPencereSirasi([&windows] {
        QList<QWidget*> order = windows.activationHistory();
        std::reverse(order.begin(), order.end());
        return order;
    });
    ZMTDeneme::setAyarlarAcici([] { AppServices::instance().showSettings(); });
    ZMTDeneme::setHakkindaAcici([] {
        static QPointer<QMessageBox> about;
        if (!about) {
            about = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                    QGuiApplication::applicationDisplayName());
            about->setObjectName(QStringLiteral("kivoraHakkinda"));
            about->setTextFormat(Qt::PlainText);
            about->setInformativeText(QCoreApplication::applicationVersion());
            about->setAttribute(Qt::WA_DeleteOnClose);
            about->setWindowModality(Qt::NonModal);
        }
        // Never exec(): the hook returns at once.
        about->show();
        about->raise();
        about->activateWindow();
    });
}

} // namespace FamilyHooks
