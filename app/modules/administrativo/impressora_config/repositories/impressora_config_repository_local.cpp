#include "app/modules/administrativo/impressora_config/repositories/impressora_config_repository_local.h"

void ImpressoraConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE impressora_config (\n"
        "  id_impressora_config TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  tipo_comunicacao_impressora INTEGER NOT NULL,\n"
        "  nome_impressora TEXT,\n"
        "  serial_impressora TEXT,\n"
        "  porta_comunicacao TEXT,\n"
        "  ip_comunicacao TEXT,\n"
        "  numero_colunas INTEGER NOT NULL DEFAULT 32,\n"
        "  tamanho_bobina_impressora INTEGER NOT NULL,\n"
        "  impressora_habilitada INTEGER NOT NULL DEFAULT 0,\n"
        "  configuracao INTEGER NOT NULL DEFAULT 0,\n"
        "  aumentar_fonte_impressao INTEGER NOT NULL DEFAULT 0,\n"
        "  is_elgin_mini_pdv INTEGER NOT NULL DEFAULT 0,\n"
        "  gaveta_dinheiro_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  gaveta_modelo_impressora INTEGER NOT NULL DEFAULT 0,\n"
        "  gaveta_comando_abertura TEXT\n"
        ")"));
}
