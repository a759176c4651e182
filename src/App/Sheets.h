#pragma once

#include <QList>
#include <QObject>
#include <QDialog>
#include <QPointer>

class QDialog;
class QWidget;

// The sheets of one window: window-modal dialogs shown one at a time. A
// second sheet waits until the first has ended; a sheet closed by the
// window manager (Alt+F4, the close button) ends like any other.
class Sheets : public QObject {
    Q_OBJECT
public:
    explicit Sheets(QWidget* window);

    // Shows `dialog` as a sheet on the window now, or after the current one.
    // The dialog is deleted once it has ended.
    void present(QDialog* dialog);
    bool hasSheet() const;
    QDialog* current() const { return m_current; }

signals:
    void changed();

private:
    void showNext();

    QWidget* m_window;
    QPointer<QDialog> m_current;
    QList<QPointer<QDialog>> m_waiting;
};
