#pragma once

#include <QString>

#include <variant>

// What can end a check or an install, turned into one sentence for the
// user by Updater::message().
namespace UpdateFeed {

struct UpdateError {
    enum Kind { server, signature, checksum, bundle, tool };
    Kind kind;
    QString step; // for `tool`: the step that failed, as the user reads it
    bool operator==(const UpdateError&) const = default;
};
// The transport failed (no connection, time-out, TLS): QNetworkReply's code.
struct NetworkError {
    int code = 0;
    bool operator==(const NetworkError&) const = default;
};
// The feed's body is not a release record.
struct DecodeError {
    bool operator==(const DecodeError&) const = default;
};
// A file operation failed; `text` is the system's description.
struct FileError {
    QString text;
    bool operator==(const FileError&) const = default;
};

using Error = std::variant<UpdateError, NetworkError, DecodeError, FileError>;

// The names of the install steps in the `tool` text.
QString unpackStepName();
QString sealStepName();

}
