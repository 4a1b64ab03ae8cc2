#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/utils/encrypt.h"

namespace {
// Marks a protected token, so plain tokens written by older versions are told apart.
const QString kConfigIFoodTokenProtegido = QStringLiteral("enc1:");
}  // namespace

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
    if (token.isEmpty()) return token;
    return kConfigIFoodTokenProtegido + Encrypt::encrypt(token);
}

QString ConfiguracaoIFoodRepositoryLocal::lerToken(const QString& stored) {
    if (!stored.startsWith(kConfigIFoodTokenProtegido)) return stored;
    return Encrypt::decrypt(stored.mid(kConfigIFoodTokenProtegido.size()));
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

void ConfiguracaoIFoodRepositoryLocal::validate(const ConfiguracaoIFoodDto& record, bool) const {
    if (record.accessToken.trimmed().isEmpty())
        throw AppException(
            QStringLiteral("\"token\" deve ser informado para realizar a configuração com o iFood."));
    if (record.refreshToken.trimmed().isEmpty())
        throw AppException(
            QStringLiteral("\"refresh_token\" deve ser informado para realizar a configuração com o iFood."));
}
