#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"

void SincronizacaoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE sincronizacao (\n"
        "  id_sincronizacao INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
        "  nome_entidade TEXT,\n"
        "  id_entidade TEXT,\n"
        "  operacao TEXT,\n"
        "  data_hora TEXT\n"
        ")"));
}

namespace {

// Changes are queued only while the centralised base is active with its initial load done.
const QString kSincronizacaoBaseAtiva = QStringLiteral(
    "EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1 AND carga_inicial = 1)");
// ... and, for a record of its own, only when the record was made on this device.
const QString kSincronizacaoDoDispositivo = QStringLiteral(
    "EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1 "
    "AND id_dispositivo = new.id_dispositivo AND carga_inicial = 1)");

}  // namespace

QString SincronizacaoRepositoryLocal::insertIntoSql(const QString& table, const QString& operacao,
                                                    const QString& nomeIdEntidade) {
    const QString idColumn = nomeIdEntidade.isEmpty() ? QStringLiteral("id_") + table : nomeIdEntidade;
    return QStringLiteral(
               "INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, data_hora) "
               "VALUES ('%1', new.%2, '%3', datetime('now', 'localtime'));")
        .arg(table, idColumn, operacao);
}

void SincronizacaoRepositoryLocal::createTriggerVenda(Batch& batch) {
    batch.execute(QStringLiteral("CREATE TRIGGER sincronizacao_venda_insert AFTER INSERT ON venda\n"
                                 "WHEN %1 AND new.tipo_venda = 1\nBEGIN\n  %2\nEND;")
                      .arg(kSincronizacaoDoDispositivo, insertIntoSql(QStringLiteral("venda"),
                                                                      QStringLiteral("insert"))));
    batch.execute(
        QStringLiteral("CREATE TRIGGER sincronizacao_venda_deletada AFTER UPDATE OF data_hora_deletado ON venda\n"
                       "WHEN %1 AND new.data_hora_deletado IS NOT NULL\n"
                       "  AND new.data_hora_deletado IS NOT old.data_hora_deletado\n"
                       "  AND new.tipo_venda <> 3 AND new.tipo_venda <> 2\nBEGIN\n  %2\nEND;")
            .arg(kSincronizacaoDoDispositivo,
                 insertIntoSql(QStringLiteral("venda"), QStringLiteral("update"))));
    batch.execute(
        QStringLiteral(
            "CREATE TRIGGER sincronizacao_vincular_venda_nota_fiscal AFTER UPDATE OF id_nota_fiscal ON venda\n"
            "WHEN %1 AND new.id_nota_fiscal IS NOT old.id_nota_fiscal\n"
            "  AND EXISTS (SELECT 1 FROM nota_fiscal WHERE id_nota_fiscal = new.id_nota_fiscal\n"
            "    AND id_dispositivo IN (SELECT id_dispositivo FROM base_centralizada))\n"
            "BEGIN\n  %2\nEND;")
            .arg(kSincronizacaoBaseAtiva,
                 insertIntoSql(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("insert"),
                               QStringLiteral("id_venda"))));
    batch.execute(
        QStringLiteral(
            "CREATE TRIGGER sincronizacao_vincular_devolucao_cupom_troca\n"
            "AFTER UPDATE OF id_cupom_troca ON venda_item_devolvido\n"
            "WHEN %1 AND new.id_cupom_troca IS NOT old.id_cupom_troca\n"
            "  AND EXISTS (SELECT 1 FROM cupom_troca WHERE id_cupom_troca = new.id_cupom_troca)\n"
            "  AND EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda\n"
            "    AND id_dispositivo IN (SELECT id_dispositivo FROM base_centralizada))\n"
            "BEGIN\n  %2\nEND;")
            .arg(kSincronizacaoBaseAtiva,
                 insertIntoSql(QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("insert"),
                               QStringLiteral("id_venda_item_devolvido"))));
}

void SincronizacaoRepositoryLocal::createTrigger(Batch& batch, const QString& table) {
    if (table == QLatin1String("venda")) {
        createTriggerVenda(batch);
        return;
    }
    if (table == QLatin1String("devolucao_fornecedor")) {
        batch.execute(
            QStringLiteral(
                "CREATE TRIGGER sincronizacao_vincular_devolucao_fornecedor_nota_fiscal\n"
                "AFTER UPDATE OF id_nota_fiscal, id_nota_fiscal_ressarcimento ON devolucao_fornecedor\n"
                "WHEN %1 AND (new.id_nota_fiscal IS NOT old.id_nota_fiscal\n"
                "    OR new.id_nota_fiscal_ressarcimento IS NOT old.id_nota_fiscal_ressarcimento)\n"
                "  AND EXISTS (SELECT 1 FROM nota_fiscal WHERE id_nota_fiscal IN (new.id_nota_fiscal,\n"
                "      new.id_nota_fiscal_ressarcimento, old.id_nota_fiscal, old.id_nota_fiscal_ressarcimento)\n"
                "    AND id_dispositivo IN (SELECT id_dispositivo FROM base_centralizada))\n"
                "BEGIN\n  %2\nEND;")
                .arg(kSincronizacaoBaseAtiva,
                     insertIntoSql(QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"),
                                   QStringLiteral("insert"), QStringLiteral("id_devolucao_fornecedor"))));
        return;
    }
    for (const QString& operacao : {QStringLiteral("insert"), QStringLiteral("update")}) {
        batch.execute(QStringLiteral("CREATE TRIGGER sincronizacao_%1_%2 AFTER %3 ON %1\n"
                                     "WHEN %4\nBEGIN\n  %5\nEND;")
                          .arg(table, operacao, operacao.toUpper(), kSincronizacaoDoDispositivo,
                               insertIntoSql(table, operacao)));
    }
}
