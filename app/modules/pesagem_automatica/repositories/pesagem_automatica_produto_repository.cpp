/*
 * Creates the table of products and converts its rows to records and back. Two readers share one
 * column helper: fromMap takes rows of the table itself, fromConfigMap takes rows of the settings'
 * joined query, and they differ just in where the id and timestamps come from.
 */
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_produto_repository.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

namespace pesagem_automatica_produto_repository {

// Leaves record.base to the caller. The four names are read without a prefix, so a query feeding
// either reader has to expose them exactly so.
void lerColunas(PesagemAutomaticaProdutoDto& record, const SqlRow& row) {
    using namespace ColumnValues;
    record.idProdutoVendido = text(row, QStringLiteral("id_produto_vendido"));
    record.descricaoProduto = text(row, QStringLiteral("descricao_produto"));
    record.produtoPrincipal = flag(row, QStringLiteral("produto_principal"));
    record.idPesagemAutomaticaConfig = text(row, QStringLiteral("id_config_pesagem_automatica"));
}

}  // namespace pesagem_automatica_produto_repository

void PesagemAutomaticaProdutoRepository::create(Batch& batch) const {
    // Deleting a catalogue product removes its rows here, while the settings reference cascades
    // updates alone: with foreign keys enforced, settings that still have product rows can't be
    // deleted.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE pesagem_automatica_produto (
        id_pesagem_automatica_produto TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_produto_vendido TEXT REFERENCES produto(id_produto) ON DELETE CASCADE,
        id_config_pesagem_automatica TEXT NOT NULL REFERENCES config_pesagem_automatica(id_config_pesagem_automatica) ON UPDATE CASCADE,
        produto_principal INTEGER NOT NULL DEFAULT 0
    );)sql"));
}

PesagemAutomaticaProdutoDto PesagemAutomaticaProdutoRepository::fromMap(const SqlRow& row) const {
    PesagemAutomaticaProdutoDto record;
    record.base = baseFromMap(row);
    pesagem_automatica_produto_repository::lerColunas(record, row);
    return record;
}

PesagemAutomaticaProdutoDto PesagemAutomaticaProdutoRepository::fromConfigMap(const SqlRow& row) const {
    using namespace ColumnValues;
    PesagemAutomaticaProdutoDto record;
    // The prefix gives names such as "pesagem_automatica_produto_data_hora_criado", which keeps
    // them apart from the settings' own timestamps in the same joined row.
    const QString prefixo = getTableName() + QLatin1Char('_');
    // Filled by position: id, created, deleted, last changed. Swapping two of the timestamps would
    // still compile.
    record.base = BaseDtoFields{text(row, getIdColumnName()), dateTime(row, prefixo + QStringLiteral("data_hora_criado")),
                                dateTime(row, prefixo + QStringLiteral("data_hora_deletado")),
                                dateTime(row, prefixo + QStringLiteral("data_hora_ultima_alteracao"))};
    pesagem_automatica_produto_repository::lerColunas(record, row);
    return record;
}

ColumnMap PesagemAutomaticaProdutoRepository::toMap(const PesagemAutomaticaProdutoDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    // This column accepts NULL and goes through fromId; the settings id below is NOT NULL and is
    // inserted as it stands.
    map.insert(QStringLiteral("id_produto_vendido"), fromId(record.idProdutoVendido));
    map.insert(QStringLiteral("produto_principal"), fromFlag(record.produtoPrincipal));
    map.insert(QStringLiteral("id_config_pesagem_automatica"), record.idPesagemAutomaticaConfig);
    return map;
}
