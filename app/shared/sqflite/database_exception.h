#pragma once

#include <QString>
#include <QVariantList>

#include "pkg_utils/exceptions/app_exception.h"

// A failure reported by SQLite: its extended result code, SQLite's own message and the
// statement (with its bound arguments) that failed. Repositories translate it into an
// operator's message (SQFLiteHelper::throwable); anything else shows SQLite's text.
class DatabaseException : public AppException {
public:
    DatabaseException(int resultCode, QString message, QString statement = {},
                      QVariantList arguments = {});

    // SQLite's extended result code (2067 for a unique key, 1811 for a trigger's RAISE).
    int resultCode() const { return resultCode_; }
    // The primary code (the low byte of the extended one): 11 corrupt, 13 full, 19 constraint.
    int primaryResultCode() const { return resultCode_ & 0xff; }
    const QString& statement() const { return statement_; }
    const QVariantList& arguments() const { return arguments_; }

    // The file is damaged or is not a database at all: the start-up error page offers its
    // recovery actions for both.
    bool isCorrupt() const;

    // Message, code, statement and arguments in one text, as a developer reads them.
    QString fullText() const;

    // How an argument is written in fullText(): a blob by its size, never its bytes.
    static QString argumentText(const QVariant& value);

private:
    int resultCode_;
    QString statement_;
    QVariantList arguments_;
};
