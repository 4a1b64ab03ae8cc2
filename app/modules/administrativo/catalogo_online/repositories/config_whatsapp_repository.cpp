#include "app/modules/administrativo/catalogo_online/repositories/config_whatsapp_repository.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/utils/conta_digital_crypto_utils.h"
#include "app/shared/utils/logger.h"

namespace config_whatsapp_repository {
namespace {

// The store's key at the gateway: at rest it is sealed with this installation's own key, so a
// copy of the database is worth nothing without the installation.
const char kPropositoToken[] = "config_whatsapp_token";

// A token stored in clear by an older version is read as it is and sealed at the next save.
QString tokenLido(const QString& armazenado) {
    if (const std::optional<QString> aberto = ContaDigitalCryptoUtils::openTextLocally(armazenado, kPropositoToken))
        return *aberto;
    // Sealed by another installation (a database brought from elsewhere): the store links its
    // phone again under a new token.
    Logger::saveLogFile(QStringLiteral("O token do WhatsApp armazenado não pôde ser aberto nesta instalação."), QString(),
                        true);
    return QStringLiteral("");
}

}  // namespace
}  // namespace config_whatsapp_repository

void ConfigWhatsAppRepository::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_whatsapp (
        id_config_whatsapp TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado_no_catalogo INTEGER NOT NULL DEFAULT 0,
        token TEXT NOT NULL,
        nome TEXT NOT NULL,
        external_id TEXT NOT NULL
    );)sql"));
}

ConfigWhatsAppDto ConfigWhatsAppRepository::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ConfigWhatsAppDto dto;
    dto.base = baseFromMap(row);
    dto.habilitadoNoCatalogo = flag(row, QStringLiteral("habilitado_no_catalogo"));
    dto.token = config_whatsapp_repository::tokenLido(text(row, QStringLiteral("token")));
    dto.nome = text(row, QStringLiteral("nome"));
    dto.externalId = text(row, QStringLiteral("external_id"));
    return dto;
}

ColumnMap ConfigWhatsAppRepository::toMap(const ConfigWhatsAppDto& record) const {
    using namespace ColumnValues;
    // The three texts are NOT NULL: an absent one (a company without data has no name yet) is
    // stored empty.
    const auto texto = [](const QString& valor) { return valor.isNull() ? QStringLiteral("") : valor; };
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("habilitado_no_catalogo"), fromFlag(record.habilitadoNoCatalogo));
    map.insert(QStringLiteral("token"),
               texto(ContaDigitalCryptoUtils::sealTextLocally(texto(record.token), config_whatsapp_repository::kPropositoToken)));
    map.insert(QStringLiteral("nome"), texto(record.nome));
    map.insert(QStringLiteral("external_id"), texto(record.externalId));
    return map;
}
