#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"

void NotaFiscalInutilizacaoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE nota_fiscal_inutilizacao (\n"
        "  id_nota_fiscal_inutilizacao TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  numeracao_inicial INTEGER NOT NULL,\n"
        "  numeracao_final INTEGER NOT NULL,\n"
        "  modelo INTEGER NOT NULL,\n"
        "  serie INTEGER NOT NULL,\n"
        "  justificativa TEXT NOT NULL,\n"
        "  data_inutilizacao TEXT NOT NULL,\n"
        "  data_recebimento TEXT,\n"
        "  xml_enviado BLOB,\n"
        "  xml_retornado BLOB,\n"
        "  protocolo INTEGER,\n"
        "  id_dispositivo TEXT NOT NULL\n"
        ")"));
}
