/*
 * Maps the iFood configuration between its DTO and the config_ifood table. Tokens are sealed in
 * `toMap` and opened in `fromMap`, so callers work with plain tokens while new writes hold sealed
 * ones. A stored token that cannot be opened becomes empty text, which `validate` then refuses, so
 * such a record cannot go through `updateColumns` until it has new tokens. `updateColumns` takes
 * its values from `toMap` as well, which keeps partial writes under the same sealing.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"

#include "app/shared/repositories/argument_error.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/utils/conta_digital_crypto_utils.h"
#include "app/shared/utils/encrypt.h"
#include "app/shared/utils/logger.h"

namespace {
// What older versions wrote before a token under the company's shared secret key, which every
// installation holds: read still, never written again.
const QString kTokenSobChaveCompartilhada = QStringLiteral("enc1:");
// Passed both when sealing and when opening, so the two calls must keep using the same value.
const char kPropositoToken[] = "config_ifood_token";
}  // namespace

// A row inserted without the optional columns is enabled, has its alerts off and carries the zero
// device id. NOT NULL still admits empty text in the token columns; blank tokens are refused by
// `validate`.
void ConfiguracaoIFoodRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE config_ifood (\n"
        "  id_config_ifood TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  aceitar_pedido_automaticamente INTEGER,\n"
        "  access_token TEXT NOT NULL,\n"
        "  refresh_token TEXT NOT NULL,\n"
        "  merchant_id TEXT,\n"
        "  catalog_id TEXT,\n"
        "  ifood_habilitado INTEGER NOT NULL DEFAULT 1,\n"
        "  id_dispositivo_polling TEXT NOT NULL DEFAULT '00000000-0000-0000-0000-000000000000',\n"
        "  aviso_sonoro INTEGER NOT NULL DEFAULT 0,\n"
        "  aviso_sonoro_continuo INTEGER NOT NULL DEFAULT 0,\n"
        "  notificacao_habilitada INTEGER NOT NULL DEFAULT 0\n"
        ");"));
}

QString ConfiguracaoIFoodRepositoryLocal::protegerToken(const QString& token) {
    return ContaDigitalCryptoUtils::sealTextLocally(token, kPropositoToken);
}

// The prefix decides the path: "enc1:abc" has "abc" decrypted under the shared key, and a value
// without that prefix goes to the local opening. A failed decryption is swallowed here so that
// both paths end in the same log entry and empty result, and the rest of the row still loads.
QString ConfiguracaoIFoodRepositoryLocal::lerToken(const QString& stored) {
    std::optional<QString> token;
    if (stored.startsWith(kTokenSobChaveCompartilhada)) {
        try {
            token = Encrypt::decrypt(stored.mid(kTokenSobChaveCompartilhada.size()));
        } catch (const AppException&) {
        }
    } else {
        token = ContaDigitalCryptoUtils::openTextLocally(stored, kPropositoToken);
    }
    if (token) return *token;
    // The shop signs in to the marketplace again: a token that does not open here is none.
    Logger::saveLogFile(QStringLiteral("O token do iFood armazenado não pôde ser aberto nesta instalação."), QString(),
                        true);
    return QString();
}

void ConfiguracaoIFoodRepositoryLocal::updateColumns(ConfiguracaoIFoodDto& record, const QStringList& columns) const {
    // Checked before the change time is touched, so a refused record is left as it was. Both
    // tokens must be filled even when neither is among the columns to write.
    validate(record, false);
    const QString id = idOf(record);
    if (record.base) record.base->changeDataHoraUltimaAlteracao();
    // Built after the change time is renewed; otherwise the old time would be written.
    const ColumnMap map = toMap(record);
    QStringList sets;
    QList<QVariant> args;
    // For access_token and refresh_token this gives three assignments, the change time last, and
    // the id follows as the fourth argument to match the WHERE clause.
    for (const QString& column : columns + QStringList{QStringLiteral("data_hora_ultima_alteracao")}) {
        // Column names are joined into the SQL text, so only names that `toMap` produces get
        // through. An unknown one throws before the database is reached.
        if (!map.contains(column)) throw ArgumentError(QStringLiteral("columns"), column);
        sets << column + QStringLiteral(" = ?");
        args << map.value(column);
    }
    args << id;
    const int changed = translating(Operacao::Update, id, [&] {
        return database()->execute(
            QStringLiteral("UPDATE config_ifood SET %1 WHERE id_config_ifood = ?").arg(sets.join(QStringLiteral(", "))), args);
    });
    // An UPDATE that matches no row is not an SQL error, so a vanished or never inserted record is
    // reported here.
    if (changed == 0) throw AppException(QStringLiteral("Nenhum registro atualizado"));
}

ConfiguracaoIFoodDto ConfiguracaoIFoodRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ConfiguracaoIFoodDto dto;
    dto.base = baseFromMap(row);
    dto.iFoodHabilitado = flag(row, QStringLiteral("ifood_habilitado"));
    dto.aceitarPedidoAutomaticamente = flag(row, QStringLiteral("aceitar_pedido_automaticamente"));
    dto.notificacaoHabilitada = flag(row, QStringLiteral("notificacao_habilitada"));
    dto.avisoSonoro = flag(row, QStringLiteral("aviso_sonoro"));
    dto.avisoSonoroContinuo = flag(row, QStringLiteral("aviso_sonoro_continuo"));
    dto.accessToken = lerToken(text(row, QStringLiteral("access_token")));
    dto.refreshToken = lerToken(text(row, QStringLiteral("refresh_token")));
    dto.merchantId = text(row, QStringLiteral("merchant_id"));
    dto.catalogId = text(row, QStringLiteral("catalog_id"));
    dto.idDispositivoPolling = text(row, QStringLiteral("id_dispositivo_polling"));
    return dto;
}

// A column left out of this map cannot be written by `updateColumns`, which rejects names it does
// not find here.
ColumnMap ConfiguracaoIFoodRepositoryLocal::toMap(const ConfiguracaoIFoodDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("aceitar_pedido_automaticamente"), fromFlag(record.aceitarPedidoAutomaticamente));
    map.insert(QStringLiteral("notificacao_habilitada"), fromFlag(record.notificacaoHabilitada));
    map.insert(QStringLiteral("aviso_sonoro"), fromFlag(record.avisoSonoro));
    map.insert(QStringLiteral("aviso_sonoro_continuo"), fromFlag(record.avisoSonoroContinuo));
    map.insert(QStringLiteral("access_token"), fromText(protegerToken(record.accessToken)));
    map.insert(QStringLiteral("refresh_token"), fromText(protegerToken(record.refreshToken)));
    map.insert(QStringLiteral("merchant_id"), fromText(record.merchantId));
    map.insert(QStringLiteral("catalog_id"), fromText(record.catalogId));
    map.insert(QStringLiteral("ifood_habilitado"), fromFlag(record.iFoodHabilitado));
    map.insert(QStringLiteral("id_dispositivo_polling"), fromText(record.idDispositivoPolling));
    return map;
}

// Whitespace alone counts as missing. The access token is checked first, so with both blank its
// message is the one shown. The tolerance flag has no effect here.
void ConfiguracaoIFoodRepositoryLocal::validate(const ConfiguracaoIFoodDto& record, bool) const {
    if (record.accessToken.trimmed().isEmpty())
        throw AppException(
            QStringLiteral("\"token\" deve ser informado para realizar a configuração com o iFood."));
    if (record.refreshToken.trimmed().isEmpty())
        throw AppException(
            QStringLiteral("\"refresh_token\" deve ser informado para realizar a configuração com o iFood."));
}
