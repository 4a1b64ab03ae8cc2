#pragma once

#include <QString>
#include <QVariantList>

#include "pkg_utils/exceptions/app_exception.h"

// A failure reported by SQLite: its extended result code, SQLite's own message and the
// statement (with its bound arguments) that failed. Repositories translate it into an
// operator's message (SQFLiteHelper::throwable); anywhere else the operator reads the
// Portuguese text of its result code, and SQLite's own English stays in the log.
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

    // What the operator reads: the text of a trigger's refusal as the trigger wrote it (ours,
    // in Portuguese), else the Portuguese text of the result code.
    QString text() const override;
    // SQLite's message, the code and the statement; never the arguments, which may hold secrets.
    QString logText() const override;

    // The operator's text for a SQLite extended result code; `message` is SQLite's own, kept
    // only for a trigger's refusal.
    static QString operatorMessage(int resultCode, const QString& message);

    // How an argument is written in fullText(): a blob by its size, never its bytes.
    static QString argumentText(const QVariant& value);

private:
    int resultCode_;
    QString statement_;
    QVariantList arguments_;
};
