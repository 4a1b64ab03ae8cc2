#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A refusal of an AWS service: the message, the HTTP status and the body it answered (S3's XML
// error document). The operator reads the message, the log also the class and the status; the
// body stays out of the log, since S3's signature errors repeat the signed request with its
// session token.
class AwsException : public AppException {
public:
    AwsException(QString message, int statusCode, QString body)
        : AppException(std::move(message), statusCode), statusCode_(statusCode), body_(std::move(body)) {}

    int statusCode() const { return statusCode_; }
    const QString& body() const { return body_; }

    QString logText() const override {
        return QStringLiteral("%1: %2 (HTTP %3)").arg(kind(), message()).arg(statusCode_);
    }

protected:
    virtual QString kind() const { return QStringLiteral("AwsException"); }

private:
    int statusCode_;
    QString body_;
};

class AwsS3Exception : public AwsException {
public:
    using AwsException::AwsException;

protected:
    QString kind() const override { return QStringLiteral("AwsS3Exception"); }
};

class AwsCognitoException : public AwsException {
public:
    using AwsException::AwsException;

protected:
    QString kind() const override { return QStringLiteral("AwsCognitoException"); }
};
