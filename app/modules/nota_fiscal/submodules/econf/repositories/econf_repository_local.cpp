#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"

#include "app/shared/sqflite/batch.h"

void EconfRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE econf (
        id_econf TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_dispositivo TEXT NOT NULL,
        data_hora_emissao TEXT NOT NULL,
        is_ambiente_producao INTEGER,
        chave_acesso TEXT NOT NULL,
        numero_sequencial_evento INTEGER NOT NULL,
        situacao INTEGER NOT NULL,
        xml_enviado_autorizacao BLOB,
        xml_retornado_autorizacao BLOB,
        protocolo_autorizacao INTEGER,
        xml_enviado_cancelamento BLOB,
        xml_retornado_cancelamento BLOB,
        protocolo_cancelamento INTEGER,
        valor_total REAL NOT NULL
    );)sql"));
}
