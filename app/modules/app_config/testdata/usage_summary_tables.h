#pragma once

#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/repositories/comanda_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/shared/sqflite/batch.h"

// The tables the usage summary reads. Company data and the tables-and-tabs tables are the
// real ones; the sale and settings tables belong to other features and carry here only the
// columns the summary reads.
inline void criarTabelasResumoDeUso(Batch& b) {
    CidadeRepositoryLocal::create(b);
    DadosEmpresaRepositoryLocal().create(b);
    ConfigMesasComandasRepositoryLocal().create(b);
    MesaConfigRepositoryLocal().create(b);
    ComandaConfigRepositoryLocal().create(b);
    const char* base = "(id TEXT PRIMARY KEY, data_hora_criado TEXT, data_hora_deletado TEXT, ";
    b.execute(QStringLiteral("CREATE TABLE config_nfe %1 nfc_habilitada INTEGER, ultimo_numero_nfe INTEGER)").arg(base));
    b.execute(QStringLiteral("CREATE TABLE config_ifood %1 ifood_habilitado INTEGER)").arg(base));
    b.execute(QStringLiteral("CREATE TABLE config_pix %1 caixa_habilitado INTEGER)").arg(base));
    b.execute(QStringLiteral("CREATE TABLE impressora_config %1 impressora_habilitada INTEGER)").arg(base));
    b.execute(QStringLiteral("CREATE TABLE venda %1 tipo_venda INTEGER)").arg(base));
    b.execute(QStringLiteral("CREATE TABLE venda_forma_pagamento %1 forma_pagamento INTEGER)").arg(base));
}
