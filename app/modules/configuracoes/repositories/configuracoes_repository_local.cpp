#include "app/modules/configuracoes/repositories/configuracoes_repository_local.h"

#include "app/shared/sqflite/sqflite_helper.h"

namespace configuracoes_repository {

// The constant one-row base keeps a row in the result when a table is empty; the tables are
// joined without a condition because each holds (at most) the one settings row.
const QString kResumoSql = QStringLiteral(R"SQL(
SELECT
    bc.ativada AS sincronizacao_habilitada,
    nfe.nfc_habilitada AS nfce_habilitada,
    EXISTS (SELECT 1 FROM config_pagamento_integrado_pos WHERE data_hora_deletado IS NULL)
        AS pagamento_integrado_habilitado,
    EXISTS (SELECT 1 FROM config_ordem_pagamento_pos WHERE data_hora_deletado IS NULL)
        AS ordem_pagamento_habilitado,
    (pix.caixa_habilitado OR pix.catalogo_habilitado) AS pix_habilitado,
    cd.habilitado_pix_pdv AS habilitado_pix_pdv,
    cat.catalogo_habilitado AS catalogo_online_habilitado,
    cat.menu_digital_habilitado AS menu_digital_habilitado,
    ifd.ifood_habilitado AS ifood_habilitado,
    mc.habilitado AS mesas_comandas_habilitado,
    imp.impressora_habilitada AS impressora_habilitada,
    bal.habilitada AS balanca_checkout_config_habilitado,
    eti.habilitado_balanca_etiquetadora AS config_balanca_etiquetadora_habilitado,
    rov.rovix_habilitado AS rovix_habilitado,
    cd.habilitado AS conta_digital_habilitado,
    aa.habilitado AS autoatendimento_habilitado,
    dv.habilitado AS config_dorvak_habilitado
FROM (SELECT 1) AS base
LEFT JOIN base_centralizada AS bc
LEFT JOIN config_nfe AS nfe
LEFT JOIN config_pix AS pix
LEFT JOIN config_catalogo AS cat
LEFT JOIN config_ifood AS ifd
LEFT JOIN config_mesas_comandas AS mc
LEFT JOIN impressora_config AS imp
LEFT JOIN balanca_checkout_config AS bal
LEFT JOIN config_balanca_etiquetadora AS eti
LEFT JOIN config_conta_digital AS cd
LEFT JOIN config_rovix AS rov
LEFT JOIN config_autoatendimento AS aa
LEFT JOIN config_dorvak AS dv
LIMIT 1
)SQL");

}  // namespace configuracoes_repository

ConfiguracoesResumoDto ConfiguracoesRepositoryLocal::getResumo() {
    const QList<SqlRow> rows = SQFLiteHelper().getDb()->rawQuery(configuracoes_repository::kResumoSql);
    return rows.isEmpty() ? ConfiguracoesResumoDto{} : ConfiguracoesResumoDto::fromMap(rows.first());
}
