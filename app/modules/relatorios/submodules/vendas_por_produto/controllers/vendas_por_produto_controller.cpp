/*
 * Adds up the listed products' quantities and values and lays the same rows out as a report; both
 * read the rows the base class holds, so screen and export agree.
 */
#include "app/modules/relatorios/submodules/vendas_por_produto/controllers/vendas_por_produto_controller.h"

#include "pkg_utils/extensions/double_extension.h"

double VendasPorProdutoController::qtdTotalVendas() const {
    double total = 0;
    for (const VendaPorProdutoDto& l : vendasPorProdutoItems()) total += l.qtdVendida;
    return total;
}

double VendasPorProdutoController::valorTotalVendas() const {
    qint64 centavos = 0;
    // Each value is rounded to cents before adding, so binary fractions do not pile up: 0.10 +
    // 0.20 is 10 + 20 = 30 cents, exactly 0.30 again.
    for (const VendaPorProdutoDto& l : vendasPorProdutoItems()) centavos += DoubleExtension::toCents(l.valorTotalOperacao);
    return double(centavos) / 100;
}

Report<VendaPorProdutoDto> VendasPorProdutoController::relatorio() const {
    Report<VendaPorProdutoDto> relatorio = relatorioDasLinhas(QStringLiteral("Vendas por Produto"), false);
    // Shared shape of the numeric columns. Stock is not totalled, unlike quantity and value sold.
    const auto direita = [](const QString& titulo, TypeFormat formato, bool totalizar) {
        return ReportColumn{
            .title = titulo, .flex = 2, .alignment = ReportAlignment::centerRight, .totalizar = totalizar, .typeFormat = formato};
    };
    relatorio.columns = {ReportColumn{.title = QStringLiteral("Produto"), .flex = 6},
                         ReportColumn{.title = QStringLiteral("UN"), .flex = 2, .alignment = ReportAlignment::center},
                         direita(QStringLiteral("Estoque"), TypeFormat::formatted, false),
                         direita(QStringLiteral("Qtd. vendida"), TypeFormat::formatted, true),
                         direita(QStringLiteral("Total vendas"), TypeFormat::moneyWithoutSymbol, true)};
    relatorio.rowMapper = [](const VendaPorProdutoDto& l) {
        // The values must follow the order of the columns above, because they are matched by
        // position.
        return QVariantList{l.descricao, l.unidade, l.qtdEstoque, l.qtdVendida, l.valorTotalOperacao};
    };
    return relatorio;
}
