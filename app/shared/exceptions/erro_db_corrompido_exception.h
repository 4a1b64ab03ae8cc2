#pragma once

#include <optional>

#include "app/shared/sqflite/database_exception.h"
#include "pkg_utils/exceptions/app_exception.h"

// The database file is damaged. Start-up raises it so the error page can offer the recovery
// actions; it keeps the database failure that revealed the damage, when there was one.
class ErroDbCorrompidoException : public AppException {
public:
    inline static const QString kMensagem = QStringLiteral("Banco de dados corrompido.");

    ErroDbCorrompidoException();
    explicit ErroDbCorrompidoException(DatabaseException erroBanco);

    const std::optional<DatabaseException>& erroBanco() const { return erroBanco_; }

    // The database failure's operator text when there is one; its log text tells support what
    // SQLite saw.
    QString text() const override;
    QString logText() const override;

private:
    std::optional<DatabaseException> erroBanco_;
};
