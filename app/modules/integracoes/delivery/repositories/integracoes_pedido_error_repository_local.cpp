#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"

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

void IntegracoesPedidoErrorRepositoryLocal::salvar(const QString& idPedido, EnumIntegrador integrador, const QString& json,
                                                   const QString& error) {
    BaseDtoFields base;
    base.generateInitialFields();
    SQFLiteHelper().getDb()->execute(
        QStringLiteral("INSERT INTO integracoes_pedido_error (id_integracoes_pedido_error, data_hora_criado, id_pedido, "
                       "integrador, json, error) VALUES (?, ?, ?, ?, ?, ?)"),
        {base.id, BaseDtoTime::toColumn(base.dataHoraCriado), idPedido, static_cast<int>(integrador), json, error});
}

bool IntegracoesPedidoErrorRepositoryLocal::existe(const QString& idPedido, EnumIntegrador integrador) {
    return !SQFLiteHelper()
                .getDb()
                ->rawQuery(QStringLiteral("SELECT 1 FROM integracoes_pedido_error WHERE id_pedido = ? AND integrador = ? "
                                          "AND data_hora_deletado IS NULL LIMIT 1"),
                           {idPedido, static_cast<int>(integrador)})
                .isEmpty();
}

void IntegracoesPedidoErrorRepositoryLocal::deleteByIdPedido(const QString& idPedido, EnumIntegrador integrador,
                                                             const QDateTime& agora) {
    SQFLiteHelper().getDb()->execute(QStringLiteral("UPDATE integracoes_pedido_error SET data_hora_deletado = ? WHERE "
                                                    "id_pedido = ? AND integrador = ? AND data_hora_deletado IS NULL"),
                                     {BaseDtoTime::toColumn(agora), idPedido, static_cast<int>(integrador)});
}
