#include "Brand.h"

namespace Brand {

QUrl page()
{
    static const QUrl url(QStringLiteral(ZMT_SITE_BASE "kivora/"), QUrl::StrictMode);
    return url;
}

}
