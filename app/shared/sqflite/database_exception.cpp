/*
 * Holds a failed SQLite call and words it for different readers. The operator's text is chosen
 * from the result code alone, except for a trigger's refusal, which keeps its message. The log's
 * text adds code and statement to SQLite's message, and the full text extends that with the
 * arguments.
 */
#include "app/shared/sqflite/database_exception.h"

#include <QStringList>
#include <sqlite3.h>

DatabaseException::DatabaseException(int resultCode, QString message, QString statement,
                                     QVariantList arguments)
    : AppException(std::move(message), resultCode),
      resultCode_(resultCode),
      statement_(std::move(statement)),
      arguments_(std::move(arguments)) {}

// Compares the low byte, so an extended code counts too: 267 & 0xff is 11, SQLITE_CORRUPT.
bool DatabaseException::isCorrupt() const {
    return primaryResultCode() == SQLITE_CORRUPT || primaryResultCode() == SQLITE_NOTADB;
}

QString DatabaseException::operatorMessage(int resultCode, const QString& message) {
    // Extended constraint codes are matched whole and first, since they share the low byte 19:
    // 2067 and 1811 would both get the general constraint text below.
    switch (resultCode) {
    case SQLITE_CONSTRAINT_TRIGGER: return message;
    case SQLITE_CONSTRAINT_NOTNULL: return QStringLiteral("Campo obrigatório não informado.");
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return QStringLiteral("Já existe um dado cadastrado.");
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return QStringLiteral("O registro está ligado a outro registro que não existe ou que ainda o utiliza.");
    default: break;
    }
    // Other codes go by their primary one: a failed write, 778, gives 10, SQLITE_IOERR. A
    // constraint not named above, such as a CHECK (275), ends at SQLITE_CONSTRAINT.
    switch (resultCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return QStringLiteral("O arquivo do banco de dados está danificado.");
    case SQLITE_FULL: return QStringLiteral("O armazenamento do dispositivo está cheio.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("O banco de dados está ocupado com outra operação. Aguarde um momento e tente novamente.");
    case SQLITE_READONLY: return QStringLiteral("O banco de dados não pode ser alterado: o arquivo está protegido contra gravação.");
    case SQLITE_IOERR: return QStringLiteral("Não foi possível ler ou gravar o arquivo do banco de dados.");
    case SQLITE_CANTOPEN: return QStringLiteral("Não foi possível abrir o arquivo do banco de dados.");
    case SQLITE_PERM: return QStringLiteral("Sem permissão para acessar o arquivo do banco de dados.");
    case SQLITE_CONSTRAINT: return QStringLiteral("Os dados informados não são aceitos pelo banco de dados.");
    default: return QStringLiteral("Erro no banco de dados.");
    }
}

QString DatabaseException::text() const { return operatorMessage(resultCode_, message()); }

// fullText starts from this text, so a change here shows in both.
QString DatabaseException::logText() const {
    QString text = message() + QStringLiteral(" (code %1)").arg(resultCode_);
    if (!statement_.isEmpty()) text += QStringLiteral(", while executing statement, ") + statement_;
    return text;
}

QString DatabaseException::argumentText(const QVariant& value) {
    // Tested first, as toString would turn a null into an empty text, indistinguishable from a
    // real one.
    if (value.isNull()) return QStringLiteral("null");
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("blob (%1 bytes)").arg(value.toByteArray().size());
    return value.toString();
}

QString DatabaseException::fullText() const {
    QString text = logText();
    // A null, a three-byte blob and 7 end the text with ", parameters: null, blob (3 bytes), 7".
    if (!arguments_.isEmpty()) {
        QStringList args;
        for (const QVariant& v : arguments_) args << argumentText(v);
        text += QStringLiteral(", parameters: ") + args.join(QStringLiteral(", "));
    }
    return text;
}
