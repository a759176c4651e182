#pragma once

#include "Operations/OpError.h"

#include <QString>

#include <csignal>
#include <sys/resource.h>

#include <functional>
#include <stdexcept>

// The code of the OpError that `f` throws (its payload and text when asked);
// throws when `f` throws none, so that a missing error fails the test.
inline PDFOps::OpError::Code codeOf(const std::function<void()>& f, QString* payload = nullptr, QString* text = nullptr)
{
    try {
        f();
    } catch (const PDFOps::OpError& e) {
        if (payload)
            *payload = e.payload();
        if (text)
            *text = e.description();
        return e.code();
    }
    throw std::runtime_error("no error thrown");
}

// Lowers the file-size limit of this process for a while: writes beyond it
// fail with EFBIG, as on a full disk (root included).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        l.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};
