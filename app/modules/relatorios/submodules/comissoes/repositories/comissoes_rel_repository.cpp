/*
 * Reads the commissions report with one SQL query that gathers items per operator and yields one
 * row for each operator with items that count. The joined subquery works out each item's net value
 * and its attendant; the outer query filters, groups and sums. getComissoes() adds a condition and
 * its argument together for each filter in use, chooses the percentage expression and then maps
 * the columns by position.
 */
#include "app/modules/relatorios/submodules/comissoes/repositories/comissoes_rel_repository.h"

#include <QStringList>

#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqflite_helper.h"

namespace comissoes_rel_repository {

// Each live item of a sale, for its own attendant or else the sale's operator. The value
// weighs the recorded percentage: a small item at a high rate moves the average little.
const QString kSelect = QStringLiteral(R"sql(SELECT operador.id_operador,
    operador.data_hora_criado AS operador_data_hora_criado,
    operador.data_hora_deletado AS operador_data_hora_deletado,
    operador.data_hora_ultima_alteracao AS operador_data_hora_ultima_alteracao,
    operador.nome AS operador_nome, operador.login AS operador_login, operador.funcao AS operador_funcao,
    operador.comissao_percentual AS operador_comissao_percentual,
    %1 AS comissao_percentual,
    COUNT(DISTINCT comissao.venda_id_venda) AS qtd_atendimentos,
    SUM(comissao.valor_liquido) AS valor_total_atendimentos
FROM operador
INNER JOIN (SELECT venda.id_venda AS venda_id_venda,
        venda.data_hora_deletado AS venda_data_hora_deletado,
        venda.data_hora_finalizada AS venda_data_hora_finalizada,
        venda_item.comissao_percentual AS venda_item_comissao_percentual,
        venda_item.valor_total_operacao - venda_item.taxa_servico_reais_operacao AS valor_liquido,
        venda_item.cancelado AS venda_item_cancelado,
        COALESCE(venda_item.id_operador, venda.id_operador) AS id_operador
    FROM venda
    INNER JOIN venda_item ON venda.id_venda = venda_item.id_venda AND venda_item.data_hora_deletado IS NULL) AS comissao
    ON operador.id_operador = comissao.id_operador)sql");

// For 100 at 10 % and 900 at 0 % this gives 1000 / 1000 = 1. When the net values add up to 0,
// NULLIF turns the divisor into null and COALESCE turns the result into 0, so such an operator
// still gets a row.
const QString kPercentualVendido = QStringLiteral(
    "COALESCE(SUM(comissao.valor_liquido * comissao.venda_item_comissao_percentual) / NULLIF(SUM(comissao.valor_liquido), 0), 0)");

}  // namespace comissoes_rel_repository

// Operators without a matching item get no row, because the join is an inner one. No matching item
// at all gives an empty list.
QList<ComissaoRelDto> ComissoesRelRepository::getComissoes(const Filtro& filtro) const {
    using namespace comissoes_rel_repository;
    QStringList condicoes{QStringLiteral("comissao.venda_item_cancelado = ?"), QStringLiteral("comissao.venda_data_hora_deletado IS NULL"),
                          QStringLiteral("comissao.venda_data_hora_finalizada IS NOT NULL"),
                          QStringLiteral("operador.data_hora_deletado IS NULL")};
    // Answers the placeholder of the first condition. From here on each condition with a `?` must
    // append its argument in the same order, since they are matched by position.
    QVariantList argumentos{0};
    if (filtro.dataHoraInicial.isValid()) {
        condicoes << QStringLiteral("comissao.venda_data_hora_finalizada >= ?");
        argumentos << BaseDtoTime::toIso(filtro.dataHoraInicial);
    }
    // Both bounds are inclusive: a sale finished exactly at the start or the end counts.
    if (filtro.dataHoraFinal.isValid()) {
        condicoes << QStringLiteral("comissao.venda_data_hora_finalizada <= ?");
        argumentos << BaseDtoTime::toIso(filtro.dataHoraFinal);
    }
    if (!filtro.idOperador.isEmpty()) {
        condicoes << QStringLiteral("operador.id_operador = ?");
        argumentos << filtro.idOperador;
    }
    if (!filtro.idTaxaServico.isEmpty()) {
        // EXISTS only tests the sale. Joining the fee rows would repeat the sale's items for each
        // matching fee row and inflate the sums.
        condicoes << QStringLiteral("EXISTS (SELECT 1 FROM venda_taxa_servico WHERE venda_taxa_servico.id_venda = "
                                    "comissao.venda_id_venda AND venda_taxa_servico.id_taxa_servico = ? AND "
                                    "venda_taxa_servico.selecionada = 1 AND venda_taxa_servico.data_hora_deletado IS NULL)");
        argumentos << filtro.idTaxaServico;
    }
    // The operator's own column can stand beside the sums because the rows are grouped by the
    // operator's id, so it has one value in each group.
    const QString percentual = filtro.tipo == EnumTipoComissaoRel::valorAtual ? QStringLiteral("operador.comissao_percentual")
                                                                              : kPercentualVendido;
    // The direction cannot be a bound argument, so it is chosen between two fixed words; values
    // from the filter reach the query only through `argumentos`.
    const QString sql = kSelect.arg(percentual) + QStringLiteral("\nWHERE ") + condicoes.join(QStringLiteral(" AND ")) +
                        QStringLiteral("\nGROUP BY operador.id_operador\nORDER BY operador.nome COLLATE NOCASE ") +
                        (filtro.ascendente ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    QList<ComissaoRelDto> linhas;
    // Columns are read by their position in kSelect: 0 to 7 are the operator, 8 the percentage, 9
    // the sales and 10 the value. A column added or moved there shifts these numbers.
    SQFLiteHelper().getDb()->forEachRow(sql, argumentos, [&](const SqlRowCursor& row) {
        ComissaoRelDto linha;
        linha.operador.base = BaseDtoFields{row.text(0), row.dateTime(1), row.dateTime(2), row.dateTime(3)};
        linha.operador.nome = row.text(4);
        linha.operador.login = row.text(5);
        linha.operador.funcao = EnumFuncaoOperadorExtension::getByValue(row.integer(6)).value_or(EnumFuncaoOperador::admin);
        linha.operador.comissaoPercentual = row.real(7).value_or(0);
        // The rate to apply, recorded or current by the filter's type, whereas the operator's own
        // field above holds the current one either way.
        linha.comissaoPercentual = row.real(8).value_or(0);
        linha.qtdAtendimentos = row.integer(9).value_or(0);
        linha.valorTotalAtendimentos = row.real(10).value_or(0);
        linhas.append(std::move(linha));
    });
    return linhas;
}
