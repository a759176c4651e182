/*
 * Queues dialogs for one window and opens them one after another. present() prepares and queues a
 * dialog, and its finished signal clears the current one and calls showNext() for the next.
 */
#include "Sheets.h"

#include <QDialog>

Sheets::Sheets(QWidget* window) : QObject(window), m_window(window) {}

bool Sheets::hasSheet() const { return m_current != nullptr; }

void Sheets::present(QDialog* dialog)
{
    dialog->setParent(m_window, dialog->windowFlags() | Qt::Dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (m_current == dialog) {
            m_current = nullptr;
            dialog->deleteLater();
            emit changed();
            showNext();
        }
    });
    m_waiting.append(dialog);
    if (!m_current)
        showNext();
}

void Sheets::showNext()
{
    while (!m_waiting.isEmpty() && !m_current) {
        QDialog* next = m_waiting.takeFirst();
        // A waiting dialog destroyed elsewhere leaves a null pointer in the queue, which is
        // skipped.
        if (!next)
            continue;
        m_current = next;
        emit changed();
        next->open();
    }
}
