#pragma once

#include "Operations/OpError.h"

#include <QString>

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
