#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// The work a job list does for one file, on a worker thread: given the file
// and a progress callback (0..1), it returns the row's status text and, when
// it made one, the result file. It may throw; the error becomes the row's
// failure text.
using JobWork = std::function<std::pair<QString, std::optional<QString>>(const QString& path,
                                                                         std::function<void(double)> progress)>;
