#pragma once

#include "ZMTEylem.h"

#include <QAction>
#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

// A menu item that runs one family action on the files its supplier gives
// at the moment it is chosen. Its symbol and tooltip show whether the
// target was ready when the item was made (a menu that shows tooltips needs
// QMenu::setToolTipsVisible(true)).
class ZMTMenuOgesi : public QAction {
    Q_OBJECT
public:
    // An item without an action: choosing it does nothing.
    explicit ZMTMenuOgesi(QObject* parent = nullptr);
    ZMTMenuOgesi(const ZMTEylem& eylem, std::function<QList<QUrl>()> dosyalar, QObject* parent = nullptr);

    const std::optional<ZMTEylem>& eylem() const { return m_eylem; }
    // The symbol shown (the action's own, or "arrow.down.circle").
    QString simge() const { return m_simge; }

private:
    void tikla();

    std::optional<ZMTEylem> m_eylem;
    std::function<QList<QUrl>()> m_dosyalar = [] { return QList<QUrl>{}; };
    QString m_simge;
};

// A list of family actions with the state of each, under the heading
// "Birlikte Çalış" (and the file's name when there is exactly one). It shows
// availability; its rows run nothing.
class ZMTEylemListesi : public QWidget {
    Q_OBJECT
public:
    ZMTEylemListesi(QList<ZMTEylem> eylemler, QList<QUrl> dosyalar, QWidget* parent = nullptr);

    // Builds the rows again (each asks the state of its action anew).
    void yenile();
    QString baslik() const;
    // The status texts of the rows, in order.
    QStringList durumlar() const;

private:
    QList<ZMTEylem> m_eylemler;
    QList<QUrl> m_dosyalar;
};
