#pragma once

#include <QLabel>
#include <QWidget>

// The maker's credit line: one line, never translated, wrapped or
// shortened, always left to right. Its text is a setting of the build.
class ZMTYapimci : public QLabel {
    Q_OBJECT
public:
    explicit ZMTYapimci(Qt::Alignment hizala = Qt::AlignHCenter, QWidget* parent = nullptr);
    // The credit text of this build.
    static QString metin();
};

// `content` with the credit line centred under it (6 above and below);
// the wrapper takes `content` as its child.
QWidget* zmtYapimciAlti(QWidget* content);
