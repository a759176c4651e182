#pragma once

// The saved signatures: PNG files in one folder of the user's data area,
// listed in name order (oldest first), and the one selected for stamping.
// Needs only QtCore and QtGui, so that anything may read it.

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Defaults;

class Signatures : public QObject {
    Q_OBJECT
public:
    // One saved signature. Two items are equal when their ids are.
    struct Item {
        QString id;   // the file name, "imza-<seconds>.png"
        QString path; // the file in the folder
        QImage image; // loaded when the list was built
        bool operator==(const Item& other) const { return id == other.id; }
        bool operator!=(const Item& other) const { return id != other.id; }
    };

    // The settings key that holds the selected signature's id.
    static constexpr const char* currentKey = "seciliImza";

    // The application's store (made on first use, over Defaults::shared()
    // and the folder in $XDG_DATA_HOME).
    static Signatures& shared();
    // Drops the shared store, so the next shared() starts afresh (tests
    // that change the XDG folders).
    static void resetShared();

    // A store over a given folder and settings (tests). An empty folder
    // means the user's folder, looked up on every use; no settings means
    // Defaults::shared(), looked up on every use. `defaults` is not owned
    // and must outlive the store.
    Signatures(const QString& folder, Defaults* defaults, QObject* parent = nullptr);
    ~Signatures() override;

    // "Kivora/Imzalar" in the user's data folder ($XDG_DATA_HOME).
    static QString userFolder();
    // The folder; created (mode 0700) when missing, every time it is asked
    // for. A failure to create it is ignored.
    QString folder() const;

    QList<Item> items() const { return m_items; }
    // Replaces the list; itemsChanged only when the length or an id differs.
    void setItems(const QList<Item>& items);

    std::optional<QString> currentID() const { return m_currentID; }
    // Stores the id under "seciliImza" (none removes the key), every time;
    // currentIDChanged only when it differs.
    void setCurrentID(const std::optional<QString>& id);

    // The selected item; the first item when the id names none; none when
    // there are no items.
    std::optional<Item> current() const;

    // Rebuilds the list from the folder.
    void reload();
    // Writes the image as a new signature and selects it. The new id, or
    // none when it could not be encoded or written (then nothing changes;
    // errorString() says why).
    std::optional<QString> save(const QImage& image);
    // Moves the item's file to the Trash, rebuilds the list and, when it was
    // the selected one, selects the first remaining item (or none).
    void remove(const Item& item);

    // Why the last save failed (a sentence for the user).
    QString errorString() const { return m_error; }

    // Seconds since 1970 for new names (tests give a fixed clock).
    void setClock(std::function<qint64()> clock);

    // The extension as the store sees it: the text after the last dot, none
    // when the only dot starts the name (".png" has no extension).
    static QString extension(const QString& fileName);

signals:
    void itemsChanged();
    void currentIDChanged();

private:
    Defaults& defaults() const;

    QString m_folder;     // empty: the user folder
    Defaults* m_defaults; // none: Defaults::shared()
    QList<Item> m_items;
    std::optional<QString> m_currentID;
    QString m_error;
    std::function<qint64()> m_clock;
};
