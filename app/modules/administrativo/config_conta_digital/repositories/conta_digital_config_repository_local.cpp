#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"

#include <nlohmann/json.hpp>

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

namespace conta_digital_config_repository_local {

// A stored list of method values; values no method has are dropped.
QList<EnumFormaPagamento> formasPagamento(const QString& json) {
    QList<EnumFormaPagamento> formas;
    const nlohmann::ordered_json lista = nlohmann::ordered_json::parse(json.toStdString(), nullptr, false);
    if (!lista.is_array()) return formas;
    for (const auto& valor : lista) {
        if (!valor.is_number_integer()) continue;
        if (const auto forma = EnumFormaPagamentoExtension::getByValue(valor.get<int>())) formas << *forma;
    }
    return formas;
}

}  // namespace conta_digital_config_repository_local

void ContaDigitalConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_conta_digital (
        id_config_conta_digital TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado INTEGER NOT NULL DEFAULT 0,
        token TEXT NOT NULL,
        habilitado_pix_pdv INTEGER NOT NULL DEFAULT 0,
        chave_pix TEXT,
        nome_titular TEXT,
        cpf_titular TEXT,
        razao_social_titular TEXT,
        cnpj_titular TEXT,
        tipo_titular INTEGER,
        catalogo_formas_pagamento TEXT NOT NULL,
        entregador_formas_pagamento TEXT NOT NULL,
        caixa_formas_pagamento TEXT NOT NULL,
        autoatendimento_formas_pagamento TEXT NOT NULL,
        tipo_chave INTEGER NOT NULL DEFAULT 0
    );)sql"));
}

std::optional<ContaDigitalConfigDto> ContaDigitalConfigRepositoryLocal::get(DatabaseExecutor& db) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT habilitado, token, habilitado_pix_pdv, caixa_formas_pagamento, autoatendimento_formas_pagamento "
                       "FROM config_conta_digital WHERE data_hora_deletado IS NULL LIMIT 1"));
    if (rows.isEmpty()) return std::nullopt;
    const SqlRow& row = rows.first();
    using conta_digital_config_repository_local::formasPagamento;
    ContaDigitalConfigDto dto;
    dto.habilitado = ColumnValues::flag(row, QStringLiteral("habilitado"));
    dto.token = ColumnValues::text(row, QStringLiteral("token"));
    dto.habilitadoPixPdv = ColumnValues::flag(row, QStringLiteral("habilitado_pix_pdv"));
    dto.caixaFormasPagamento = formasPagamento(ColumnValues::text(row, QStringLiteral("caixa_formas_pagamento")));
    dto.autoatendimentoFormasPagamento =
        formasPagamento(ColumnValues::text(row, QStringLiteral("autoatendimento_formas_pagamento")));
    return dto;
}
