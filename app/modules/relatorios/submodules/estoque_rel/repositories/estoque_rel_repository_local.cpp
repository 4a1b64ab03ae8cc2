/*
 * Reads the products for the stock report from the local database with a single SELECT that grows
 * with the filter. Each optional condition adds its text to `condicoes` and its value to
 * `argumentos` in the same step, since the `?` marks are matched to the values by position. The
 * inner join leaves out a product whose unit row does not exist.
 */
#include "app/modules/relatorios/submodules/estoque_rel/repositories/estoque_rel_repository_local.h"

#include <QStringList>

#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqflite_helper.h"

QList<ProdutoEstoqueRelDto> EstoqueRelRepositoryLocal::getEstoqueProdutos(const Filtro& filtro) const {
    QStringList condicoes{QStringLiteral("produto.data_hora_deletado IS NULL")};
    QVariantList argumentos;
    if (!filtro.idGrupo.isEmpty()) {
        condicoes << QStringLiteral("produto.id_prod_grupo = ?");
        argumentos << filtro.idGrupo;
    }
    if (!filtro.idSubgrupo.isEmpty()) {
        condicoes << QStringLiteral("produto.id_prod_subgrupo = ?");
        argumentos << filtro.idSubgrupo;
    }
    // The optional is tested, not its number, so a minimum of 0 still filters: it drops a product
    // with stock -2 and keeps one with NULL.
    if (filtro.estoqueMinimo) {
        condicoes << QStringLiteral("COALESCE(produto.qtd_estoque, 0) >= ?");
        argumentos << *filtro.estoqueMinimo;
    }
    if (filtro.estoqueMaximo) {
        condicoes << QStringLiteral("COALESCE(produto.qtd_estoque, 0) <= ?");
        argumentos << *filtro.estoqueMaximo;
    }
    // The unit's own deletion does not hide its products: they are still in stock.
    const QString sql = QStringLiteral(
                            "SELECT produto.descricao, prod_unidade.descricao AS unidade, produto.qtd_estoque, "
                            "produto.preco_custo, produto.preco_venda FROM produto "
                            "INNER JOIN prod_unidade ON prod_unidade.id_prod_unidade = produto.id_prod_unidade WHERE ") +
                        condicoes.join(QStringLiteral(" AND "));
    QList<ProdutoEstoqueRelDto> produtos;
    // A catalogue has a handful of units: rows of the previous row's unit share its text.
    QByteArray bytesDaUnidade;
    QString unidade;
    SQFLiteHelper().getDb()->forEachRow(sql, argumentos, [&](const SqlRowCursor& row) {
        const QByteArrayView bytes = row.utf8(1);
        // The first row finds `unidade` null and so reads its text. For units KG, KG, UN the text
        // is read twice, at the first and third rows.
        if (unidade.isNull() || bytes.isNull() || bytes != QByteArrayView(bytesDaUnidade)) {
            unidade = row.text(1);
            // Copied, so that the comparison on the next row does not depend on the cursor's own
            // buffer.
            bytesDaUnidade = bytes.toByteArray();
        }
        // The column numbers follow the order of the SELECT list, so both must change together.
        // NULL stock and prices become 0.
        produtos.append(ProdutoEstoqueRelDto{row.text(0), unidade, row.real(2).value_or(0), row.real(3).value_or(0),
                                             row.real(4).value_or(0)});
    });
    return produtos;
}
