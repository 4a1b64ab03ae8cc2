#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"

void IntegracoesPedidoErrorRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE integracoes_pedido_error (\n"
        "  id_integracoes_pedido_error TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_pedido TEXT NOT NULL,\n"
        "  integrador INTEGER NOT NULL,\n"
        "  json TEXT NOT NULL,\n"
        "  error TEXT NOT NULL\n"
        ")"));
}

void IntegracoesPedidoErrorRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER integracoes_pedido_error_insert_validate BEFORE INSERT ON integracoes_pedido_error
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um pedido cadastrado com este id.')
        WHERE EXISTS (SELECT 1 FROM integracoes_pedido_error WHERE id_pedido = new.id_pedido
            AND integrador = new.integrador AND data_hora_deletado IS NULL);
    END;)sql"));
}
