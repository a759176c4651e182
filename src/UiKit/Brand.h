#pragma once

#include <QUrl>

namespace Brand {
// The product's web page: https://<the maker's site>/kivora/.
QUrl page();
}
