#pragma once

#include "Platform/Pdf/PdfTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// One load of a PDF file, off the GUI thread: the file is read and checked
// as a task of the executor's Jobs lane, and the document made there is
// handed to the GUI thread whole. The worker keeps no hold on it once it is
// handed over, so the document is used by one thread at a time.
class DocumentLoad {
public:
    enum class Outcome {
        Opened,
        Locked,        // needs a password; none was given
        WrongPassword, // the password given does not open it
        Unreadable,    // not a readable PDF
    };
    struct Result {
        Outcome outcome = Outcome::Unreadable;
        PdfDocumentPtr doc; // when opened
    };

    // Starts loading `path`, unlocked with `password` when one is given.
    // May be called before the application object exists.
    static std::shared_ptr<DocumentLoad> start(const QString& path,
                                               const std::optional<QString>& password = std::nullopt);

    QString path() const { return m_path; }
    const std::optional<QString>& password() const { return m_password; }

    // `done` gets the result on the GUI thread once the load has ended, also
    // when it has ended already (always later, from the event loop), unless
    // `receiver` is gone by then. Once per load.
    void then(QObject* receiver, std::function<void(Result)> done);

    DocumentLoad(const QString& path, const std::optional<QString>& password);

private:
    void finish(Result result);
    static void deliver(const QPointer<QObject>& receiver, std::function<void(Result)> done, Result result);

    const QString m_path;
    const std::optional<QString> m_password;
    std::mutex m_mutex;
    bool m_ended = false;
    Result m_result;
    QPointer<QObject> m_receiver;
    std::function<void(Result)> m_done;
};
