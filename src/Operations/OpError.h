#pragma once

#include <QString>

#include <exception>

namespace PDFOps {

// Every failure an operation reports; description() is the text shown to
// the user unchanged (an alert, a job row, a toast).
class Error : public std::exception {
public:
    virtual QString description() const = 0;
    const char* what() const noexcept override;

private:
    mutable QByteArray m_what;
};

// The error of the PDF operations.
class OpError : public Error {
public:
    enum class Code { Open, Locked, Write, BadRange, Empty, WrongPassword, NotLocked };

    static OpError open(const QString& fileName) { return {Code::Open, fileName}; }
    static OpError locked(const QString& fileName) { return {Code::Locked, fileName}; }
    static OpError write(const QString& fileName) { return {Code::Write, fileName}; }
    static OpError badRange(const QString& text) { return {Code::BadRange, text}; }
    static OpError empty() { return {Code::Empty, {}}; }
    static OpError wrongPassword() { return {Code::WrongPassword, {}}; }
    static OpError notLocked() { return {Code::NotLocked, {}}; }

    Code code() const { return m_code; }
    QString payload() const { return m_payload; }
    QString description() const override;
    bool operator==(const OpError& o) const { return m_code == o.m_code && m_payload == o.m_payload; }

private:
    OpError(Code code, QString payload) : m_code(code), m_payload(std::move(payload)) {}
    Code m_code;
    QString m_payload;
};

// A failure of the file system (creating a folder, copying, moving a file),
// with the system's own wording.
class FileError : public Error {
public:
    FileError(QString message, QString path) : m_message(std::move(message)), m_path(std::move(path)) {}
    QString description() const override { return m_message; }
    QString path() const { return m_path; }

private:
    QString m_message;
    QString m_path;
};

} // namespace PDFOps
