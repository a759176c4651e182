#pragma once

#include <QObject>
#include <QStringList>

// The documents opened or saved lately, newest first: at most ten cleaned
// absolute paths, each once, kept in the application's settings
// ("sonBelgeler") so that a new process reads them back. Opening a document
// and saving one note it; the File menu and the start window show it.
class RecentDocuments : public QObject {
    Q_OBJECT
public:
    static constexpr int limit = 10;

    static RecentDocuments& shared();

    // Puts `path` first (moving it up when it is listed already).
    static void note(const QString& path);
    static QStringList urls();
    static void clear();

signals:
    void changed();

private:
    RecentDocuments() = default;
};
