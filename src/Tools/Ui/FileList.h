#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

// The chosen files of a tool window, one row each: the file's icon, its
// name (shortened in the middle) and its size. Rows can be dragged into a
// new order and removed with Backspace or Delete; while the list is empty a
// hint sits in its middle.
class FileList : public QListWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 28;

    explicit FileList(QWidget* parent = nullptr);

    // Shows `files` (nothing when they are what it shows already).
    void setFiles(const QStringList& files);
    QStringList files() const;
    void setPlaceholder(const QString& text);
    QString placeholder() const { return m_placeholder; }
    // A row's size as it is shown: the size text set apart from the row's
    // direction, so that a number and a Latin unit keep their order in a
    // right-to-left row ("16 KB", not "KB 16").
    static QString sizeLabel(qint64 bytes);
    // The height for `count` files: 70 for none, else 28 per file and 12,
    // at most 200.
    static int heightFor(int count);
    // A lower limit for this list's height than heightFor()'s (0: none), so
    // that its window fits on the screen; the rows scroll.
    void setHeightCap(int cap);

signals:
    // The user moved rows: the files in their new order.
    void reordered(const QStringList& files);
    // The user asked to remove the selected rows.
    void removeRequested(const QList<int>& rows);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();

    QString m_placeholder;
    bool m_filling = false;
    int m_cap = 0;
};
