#include "DocumentLoad.h"

#include "Operations/Files.h"
#include "Platform/Executor/Executor.h"

#include <QPointer>

DocumentLoad::DocumentLoad(const QString& path, const std::optional<QString>& password)
    : m_path(path), m_password(password)
{
}

std::shared_ptr<DocumentLoad> DocumentLoad::start(const QString& path, const std::optional<QString>& password)
{
    auto load = std::make_shared<DocumentLoad>(path, password);
    Executor::shared().post(Executor::Lane::Jobs, [load] {
        Result r;
        try {
            r.doc = PDFOps::load(load->m_path, load->m_password);
            // The list of pages is read here too: the window's first layout
            // needs every page.
            r.doc->pageCount();
            r.outcome = Outcome::Opened;
        } catch (const PDFOps::OpError& e) {
            if (e.code() == PDFOps::OpError::Code::Locked)
                r.outcome = Outcome::Locked;
            else if (e.code() == PDFOps::OpError::Code::WrongPassword)
                r.outcome = Outcome::WrongPassword;
        } catch (const std::exception&) {
        }
        load->finish(std::move(r));
    });
    return load;
}

void DocumentLoad::finish(Result result)
{
    std::unique_lock lock(m_mutex);
    m_ended = true;
    if (!m_done) {
        // Kept for then(); this thread no longer touches the document.
        m_result = std::move(result);
        return;
    }
    QPointer<QObject> receiver = m_receiver;
    std::function<void(Result)> done = std::move(m_done);
    lock.unlock();
    deliver(receiver, std::move(done), std::move(result));
}

void DocumentLoad::deliver(const QPointer<QObject>& receiver, std::function<void(Result)> done, Result result)
{
    // A shared_ptr to the result: the function the GUI thread runs is
    // copied on its way there.
    postToGui(receiver, [done = std::move(done), r = std::make_shared<Result>(std::move(result))](QObject&) mutable {
        done(std::move(*r));
    });
}

void DocumentLoad::then(QObject* receiver, std::function<void(Result)> done)
{
    std::unique_lock lock(m_mutex);
    if (!m_ended) {
        m_receiver = receiver;
        m_done = std::move(done);
        return;
    }
    Result result = std::move(m_result);
    m_result = {};
    lock.unlock();
    deliver(QPointer<QObject>(receiver), std::move(done), std::move(result));
}
