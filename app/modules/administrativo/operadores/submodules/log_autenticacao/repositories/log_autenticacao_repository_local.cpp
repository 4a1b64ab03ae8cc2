#include "app/modules/administrativo/operadores/submodules/log_autenticacao/repositories/log_autenticacao_repository_local.h"

void LogAutenticacaoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE log_autenticacao (\n"
        "  id_log_autenticacao TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  id_operador_logado TEXT NOT NULL REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  id_operador_autorizador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  autorizada INTEGER NOT NULL DEFAULT 0,\n"
        "  tipo_autenticacao INTEGER NOT NULL,\n"
        "  id_dispositivo TEXT,\n"
        "  detalhes TEXT\n"
        ")"));
}
