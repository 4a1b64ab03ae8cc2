/*
 * Works out the gross margin total and the exportable report from the product rows the base
 * controller holds. The total and the report's last column both come from margemBruta, applied row
 * by row and left unrounded, so the two can agree. The report is begun by relatorioDasLinhas and
 * finished here with columns, footnote and row mapper.
 */
#include "app/modules/relatorios/submodules/margem_bruta_sobre_vendas/controllers/margem_bruta_sobre_vendas_controller.h"

#include "pkg_utils/exceptions/app_exception.h"

double MargemBrutaSobreVendasController::margemBrutaTotal() const {
    // At full precision, as the exported total sums the column: costs carry fractions of a cent,
    // and rounding each row first could put the card a cent away from the PDF and the CSV.
    double total = 0;
    // Three margins of 0.334 add up to 1.002, shown as 1.00; rounded first they would give 0.99.
    // With no rows the total is 0.
    for (const VendaPorProdutoDto& l : vendasPorProdutoItems()) total += margemBruta(l);
    return total;
}

Report<VendaPorProdutoDto> MargemBrutaSobreVendasController::relatorio() const {
    Report<VendaPorProdutoDto> relatorio = relatorioDasLinhas(QStringLiteral("Margem Bruta Sobre Vendas"), true);
    if (relatorio.companyName.trimmed().isEmpty())
        throw AppException(QStringLiteral("Informe o nome da empresa nos dados da empresa para exportar o relatório."));
    const auto direita = [](const QString& titulo, TypeFormat formato, bool totalizar) {
        return ReportColumn{
            .title = titulo, .flex = 2, .alignment = ReportAlignment::centerRight, .totalizar = totalizar, .typeFormat = formato};
    };
    relatorio.columns = {ReportColumn{.title = QStringLiteral("Produto"), .flex = 6},
                         ReportColumn{.title = QStringLiteral("UN"), .flex = 1, .alignment = ReportAlignment::center},
                         direita(QStringLiteral("Estoque"), TypeFormat::formatted, false),
                         direita(QStringLiteral("Qtd. vendida"), TypeFormat::formatted, true),
                         direita(QStringLiteral("Faturamento*"), TypeFormat::moneyWithoutSymbol, true),
                         direita(QStringLiteral("Custo*"), TypeFormat::moneyWithoutSymbol, true),
                         direita(QStringLiteral("Margem bruta"), TypeFormat::moneyWithoutSymbol, true)};
    relatorio.footnote = QStringLiteral("* Custo: Preço de custo mais o percentual de outros custos do produto.\n"
                                        "* Faturamento: Preço de venda mais os complementos menos o valor de desconto.");
    // Cells meet their columns by position, seven values for seven columns, so a column added or
    // moved above needs the same change here. Numbers go in raw and each column's typeFormat
    // decides how they look.
    relatorio.rowMapper = [](const VendaPorProdutoDto& l) {
        return QVariantList{l.descricao, l.unidade, l.qtdEstoque, l.qtdVendida, l.valorTotalOperacao, l.custoTotal, margemBruta(l)};
    };
    return relatorio;
}
