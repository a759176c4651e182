#pragma once

#include "ZMTUygulama.h"

#include <QDialog>

#include <functional>

// Which family panel to show, for which application.
struct ZMTEkran {
    enum Tur { kuruluDegil, eskiSurum };
    Tur tur;
    ZMTUygulama uygulama;

    bool operator==(const ZMTEkran&) const = default;
};

// The panel's content: badge, title, description, the way out (download
// page, or open the application so that it updates itself) and "Kapat".
class ZMTEkranView : public QWidget {
    Q_OBJECT
public:
    ZMTEkranView(const ZMTEkran& ekran, std::function<void()> kapat, QWidget* parent = nullptr);

    const ZMTEkran& ekran() const { return m_ekran; }
    // The Turkish key of an application's one-line description; its display
    // name for a slug outside the family.
    static QString aciklamaAnahtari(const ZMTUygulama& app);

private:
    ZMTEkran m_ekran;
    std::function<void()> m_kapat;
};

// The one floating family panel: 420 wide, as tall as its content, centred,
// right to left for Arabic. A new one replaces the one on screen.
namespace ZMTPencere {

void goster(const ZMTEkran& ekran);
// Closes the panel and forgets it.
void kapat();
// The panel while it is on screen; nullptr otherwise.
QDialog* mevcut();

}

// The badge of a family application: its own icon (60 × 60) when it is
// installed and names one, else a 56 × 56 gradient tile with its symbol.
class ZMTRozet : public QWidget {
    Q_OBJECT
public:
    explicit ZMTRozet(const ZMTUygulama& app, QWidget* parent = nullptr);
    // Whether the application's own icon is shown (else the tile).
    bool gercekIkon() const { return !m_icon.isNull(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbol;
    QIcon m_icon;
};
