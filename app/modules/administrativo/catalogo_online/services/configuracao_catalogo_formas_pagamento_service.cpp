#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_formas_pagamento_service.h"

#include <nlohmann/json.hpp>

#include "app/modules/administrativo/catalogo_online/enums/enum_catalogo_forma_pagamento.h"
#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"
#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"

DatabaseExecutor& ConfiguracaoCatalogoFormasPagamentoService::database() const { return *SQFLiteHelper().getDb(); }

void ConfiguracaoCatalogoFormasPagamentoService::validarFormasPagamento(
    const std::optional<PixConfigDto>& pixConfig, const std::optional<ContaDigitalConfigDto>& contaDigitalDto) const {
    DatabaseExecutor& db = database();
    const QList<SqlRow> catalogo = db.rawQuery(QStringLiteral(
        "SELECT catalogo_habilitado, formas_pagamento_entrega_retirada FROM config_catalogo "
        "WHERE data_hora_deletado IS NULL LIMIT 1"));
    if (catalogo.isEmpty() || !ColumnValues::flag(catalogo.first(), QStringLiteral("catalogo_habilitado"))) return;

    bool algumaForma = false;
    const nlohmann::json entregaRetirada = nlohmann::json::parse(
        ColumnValues::text(catalogo.first(), QStringLiteral("formas_pagamento_entrega_retirada")).toStdString(), nullptr,
        false);
    if (entregaRetirada.is_array() && !entregaRetirada.empty()) algumaForma = true;

    const std::optional<PixConfigDto> pix = pixConfig ? pixConfig : PixConfigRepositoryLocal().get(&db);
    if (pix && pix->catalogoHabilitado) algumaForma = true;
    const std::optional<ContaDigitalConfigDto> conta =
        contaDigitalDto ? contaDigitalDto : ContaDigitalConfigRepositoryLocal().get(&db);
    if (conta && conta->habilitado && !conta->catalogoFormasPagamento.isEmpty()) algumaForma = true;

    if (!algumaForma)
        throw AppException(
            QStringLiteral("É necessário configurar no mínimo uma forma de pagamento para o Catálogo Online."));
}
