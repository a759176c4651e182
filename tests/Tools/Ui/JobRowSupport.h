#pragma once

// A job list row as a view shows it, for the tests of the job rows and the
// jobs window.

#include "Tools/Core/JobList.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace jobrows {

inline JobList::Row row(const QString& name, JobList::Status status, std::optional<QString> output = std::nullopt)
{
    JobList::Row r;
    r.id = QUuid::createUuid();
    r.name = name;
    r.status = std::move(status);
    r.output = std::move(output);
    return r;
}

} // namespace jobrows
