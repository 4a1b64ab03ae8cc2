/*
 * Keeps supplier-product links in the local SQLite table and looks them up for invoice lines.
 * Writing goes through toMap and reading through fromMap, so both must use the column names that
 * create declares. The lookups build a filter and leave the reading to getFull, while
 * vinculoDaLinha works on a list already loaded and touches no database.
 */
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/repositories/produto_fornecedor_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

// No unique constraint covers supplier, product and unit, so several live links may share all
// three and the lookups have to choose one.
void ProdutoFornecedorRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE produto_fornecedor (
        id_produto_fornecedor TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        cpf_cnpj_fornecedor TEXT NOT NULL,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        unidade_nota TEXT NOT NULL,
        quantidade_produto REAL NOT NULL,
        codigo_produto_fornecedor TEXT
    );)sql"));
}

// Fires when a product's deletion time is set to a non-null value. The IS NULL test spares links
// deleted earlier, which keep their own time. Clearing the product's deletion time does not bring
// its links back through this trigger.
void ProdutoFornecedorRepositoryLocal::createTrigger(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_fornecedor_delete AFTER UPDATE OF data_hora_deletado ON produto
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE produto_fornecedor SET data_hora_deletado = %1
        WHERE id_produto = new.id_produto AND data_hora_deletado IS NULL;
    END;)sql").arg(SqlText::localNow()));
}

ProdutoFornecedorDto ProdutoFornecedorRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ProdutoFornecedorDto link;
    link.base = baseFromMap(row);
    link.cpfCnpjFornecedor = text(row, QStringLiteral("cpf_cnpj_fornecedor"));
    link.idProduto = text(row, QStringLiteral("id_produto"));
    link.unidadeNota = text(row, QStringLiteral("unidade_nota"));
    link.quantidadeProduto = requiredReal(row, QStringLiteral("quantidade_produto"));
    link.codigoProdutoFornecedor = text(row, QStringLiteral("codigo_produto_fornecedor"));
    return link;
}

ColumnMap ProdutoFornecedorRepositoryLocal::toMap(const ProdutoFornecedorDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("cpf_cnpj_fornecedor"), fromText(record.cpfCnpjFornecedor));
    map.insert(QStringLiteral("id_produto"), fromId(record.idProduto));
    map.insert(QStringLiteral("unidade_nota"), fromText(record.unidadeNota));
    map.insert(QStringLiteral("quantidade_produto"), record.quantidadeProduto);
    map.insert(QStringLiteral("codigo_produto_fornecedor"), fromText(record.codigoProdutoFornecedor));
    return map;
}

std::optional<ProdutoFornecedorDto> ProdutoFornecedorRepositoryLocal::getProdutoFornecedor(const QString& cpfCnpjFornecedor,
                                                                                          const QString& idProduto,
                                                                                          const QString& unidadeNota) const {
    ReadOptions<ProdutoFornecedorDto> options;
    options.where = QStringLiteral("cpf_cnpj_fornecedor = ? AND id_produto = ? AND unidade_nota = ?");
    // The values bind to the question marks by position, so this order must follow the filter
    // above.
    options.whereArgs = {cpfCnpjFornecedor, idProduto, unidadeNota};
    // The column is TEXT, so SQLite compares it as text. Of links created on one day at 08:00,
    // 10:00 and 09:00, the 10:00 one comes first; a null time sorts last.
    options.orderBy = QStringLiteral("data_hora_criado DESC");
    options.limit = 1;
    const QList<ProdutoFornecedorDto> found = getFull(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<ProdutoFornecedorDto> ProdutoFornecedorRepositoryLocal::getByCnpjFornecedor(const QString& cpfCnpjFornecedor) const {
    ReadOptions<ProdutoFornecedorDto> options;
    options.where = QStringLiteral("cpf_cnpj_fornecedor = ?");
    options.whereArgs = {cpfCnpjFornecedor};
    return getFull(options);
}

std::optional<ProdutoFornecedorDto> ProdutoFornecedorRepositoryLocal::vinculoDaLinha(const QList<ProdutoFornecedorDto>& links,
                                                                                    const QString& idProduto,
                                                                                    const QString& unidadeNota) {
    // Both sides are lowered, so "CX" on the line matches a link stored as "cx". The product id
    // must still match exactly, and among several matches the list's order decides, not the
    // creation time.
    const QString unidade = unidadeNota.toLower();
    for (const ProdutoFornecedorDto& link : links)
        if (link.idProduto == idProduto && link.unidadeNota.toLower() == unidade) return link;
    return std::nullopt;
}
