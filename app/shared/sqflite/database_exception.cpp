#include "app/shared/sqflite/database_exception.h"

#include <QStringList>
#include <sqlite3.h>

DatabaseException::DatabaseException(int resultCode, QString message, QString statement,
                                     QVariantList arguments)
    : AppException(std::move(message), resultCode),
      resultCode_(resultCode),
      statement_(std::move(statement)),
      arguments_(std::move(arguments)) {}

bool DatabaseException::isCorrupt() const {
    return primaryResultCode() == SQLITE_CORRUPT || primaryResultCode() == SQLITE_NOTADB;
}

QString DatabaseException::argumentText(const QVariant& value) {
    if (value.isNull()) return QStringLiteral("null");
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("blob (%1 bytes)").arg(value.toByteArray().size());
    return value.toString();
}

QString DatabaseException::fullText() const {
    QString text = message() + QStringLiteral(" (code %1)").arg(resultCode_);
    if (!statement_.isEmpty()) text += QStringLiteral(", while executing statement, ") + statement_;
    if (!arguments_.isEmpty()) {
        QStringList args;
        for (const QVariant& v : arguments_) args << argumentText(v);
        text += QStringLiteral(", parameters: ") + args.join(QStringLiteral(", "));
    }
    return text;
}
