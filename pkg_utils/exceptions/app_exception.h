#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>

// Base of every failure that reaches an operator: it carries the Portuguese text a screen
// shows and, where the failing service defines one, a numeric code.
class AppException : public std::exception {
public:
    explicit AppException(QString message = {}, std::optional<int> code = std::nullopt);

    // The text an error dialog shows. Subclasses whose text is not their message override it.
    virtual QString text() const;
    // The text the log keeps. The same as text() unless the failure knows more than an
    // operator should read (a setting's name, the database's own words).
    virtual QString logText() const;
    // logText() of an AppException, what() of any other failure.
    static QString logTextOf(const std::exception& error);

    const QString& message() const { return message_; }
    std::optional<int> code() const { return code_; }

    const char* what() const noexcept override;

private:
    QString message_;
    std::optional<int> code_;
    mutable QByteArray what_;
};

// A text that does not read as the value it should hold (a number, a date, a key).
class FormatException : public AppException {
public:
    using AppException::AppException;
};

// An argument outside the range an operation accepts.
class RangeException : public AppException {
public:
    using AppException::AppException;
};
