#include "app/modules/administrativo/config_comprovantes/repositories/config_comprovantes_repository_local.h"

#include "app/shared/sqflite/batch.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"

void ConfigComprovantesRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_comprovantes (
        id_config_comprovantes TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado_cancelamento INTEGER NOT NULL,
        habilitado_carne_pagamento INTEGER NOT NULL,
        habilitado_fechamento_caixa INTEGER NOT NULL,
        habilitado_danfe_simplificado_nfe INTEGER NOT NULL DEFAULT 1,
        habilitado_nfce INTEGER NOT NULL,
        habilitado_numero_atendimento INTEGER NOT NULL,
        proximo_numero_atendimento INTEGER,
        habilitado_pix INTEGER NOT NULL,
        habilitado_recebimento INTEGER NOT NULL,
        habilitado_sangria INTEGER NOT NULL,
        habilitado_suprimento INTEGER NOT NULL,
        habilitado_ticket INTEGER NOT NULL,
        habilitado_transacao_pos INTEGER NOT NULL,
        habilitado_venda INTEGER NOT NULL,
        habilitado_pedido_atendimento INTEGER NOT NULL,
        habilitado_impressao_logo INTEGER NOT NULL,
        habilitado_devolucao INTEGER NOT NULL,
        habilitado_pedido_entrega INTEGER NOT NULL DEFAULT 0,
        habilitado_exibir_valores_itens INTEGER NOT NULL DEFAULT 1,
        habilitado_agrupamento_dos_itens INTEGER NOT NULL DEFAULT 0,
        observacao_conferencia TEXT
    );)sql"));
    // The values of a new default record; the bill-check note stays empty.
    batch.insert(QStringLiteral("config_comprovantes"),
                 {
                     {QStringLiteral("id_config_comprovantes"), Uuid::v1()},
                     {QStringLiteral("data_hora_criado"), BaseDtoTime::toIso(BaseDtoTime::now())},
                     {QStringLiteral("habilitado_cancelamento"), 1},
                     {QStringLiteral("habilitado_carne_pagamento"), 1},
                     {QStringLiteral("habilitado_fechamento_caixa"), 1},
                     {QStringLiteral("habilitado_danfe_simplificado_nfe"), 1},
                     {QStringLiteral("habilitado_nfce"), 1},
                     {QStringLiteral("habilitado_numero_atendimento"), 0},
                     {QStringLiteral("proximo_numero_atendimento"), QVariant()},
                     {QStringLiteral("habilitado_pix"), 1},
                     {QStringLiteral("habilitado_recebimento"), 1},
                     {QStringLiteral("habilitado_sangria"), 1},
                     {QStringLiteral("habilitado_suprimento"), 1},
                     {QStringLiteral("habilitado_ticket"), 0},
                     {QStringLiteral("habilitado_transacao_pos"), 1},
                     {QStringLiteral("habilitado_venda"), 1},
                     {QStringLiteral("habilitado_pedido_atendimento"), 1},
                     {QStringLiteral("habilitado_impressao_logo"), 0},
                     {QStringLiteral("habilitado_devolucao"), 1},
                     {QStringLiteral("habilitado_pedido_entrega"), 0},
                     {QStringLiteral("habilitado_exibir_valores_itens"), 1},
                     {QStringLiteral("habilitado_agrupamento_dos_itens"), 0}
                 });
}
