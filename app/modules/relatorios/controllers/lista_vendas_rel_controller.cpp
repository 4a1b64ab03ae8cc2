/*
 * Turns the sales listed by the last filtering into a total and a report, both reading the same
 * value of each sale through the member pointer given at construction. The base class reads and
 * keeps the rows, so nothing here queries or changes them. An export enters at gerarReport, which
 * asks the subclass for its report.
 */
#include "app/modules/relatorios/controllers/lista_vendas_rel_controller.h"

#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ListaVendasRelController::ListaVendasRelController(Servicos servicos, std::optional<double> VendaSimpleDto::*valor,
                                                   QObject* parent)
    : ListaRelController({servicos.appController, std::move(servicos.configComprovantesService), std::move(servicos.executarConsulta)},
                         parent),
      vendaService_(std::move(servicos.vendaService)),
      valor_(valor) {}

double ListaVendasRelController::valorTotalVendas() const {
    qint64 centavos = 0;
    // Adding whole cents as integers keeps binary fractions from piling up: 0.10 and 0.20 add as
    // 10 + 20 and give 0.3.
    for (const VendaSimpleDto& v : linhas()) centavos += DoubleExtension::toCents((v.*valor_).value_or(0));
    return double(centavos) / 100;
}

Report<VendaSimpleDto> ListaVendasRelController::relatorioDasVendas(
    const QString& titulo, const QString& colunaCodigo, const QString& legendaQuantidade,
    std::function<QString(const VendaSimpleDto&)> codigo) const {
    Report<VendaSimpleDto> relatorio = novoRelatorio(titulo);
    relatorio.columns = {
        ReportColumn{.title = colunaCodigo, .flex = 3, .customTotalizador = legendaQuantidade + QString::number(qtdVendas())},
        ReportColumn{.title = QStringLiteral("Data"), .flex = 3, .alignment = ReportAlignment::center},
        ReportColumn{.title = QStringLiteral("Cliente"), .flex = 6},
        ReportColumn{.title = QStringLiteral("Total R$"),
                     .flex = 3,
                     .alignment = ReportAlignment::centerRight,
                     .totalizar = true,
                     .typeFormat = TypeFormat::moneyWithoutSymbol}};
    // The cells follow the order of the columns above, so change both together. The lambda copies
    // what it needs instead of capturing this, and so doesn't depend on the controller still being
    // there when rows are mapped.
    relatorio.rowMapper = [codigo = std::move(codigo), valor = valor_](const VendaSimpleDto& v) {
        return QVariantList{codigo(v), v.dataHoraCriado.isNull() ? QString() : DateTimeExtension::formatted(v.dataHoraCriado),
                            v.nomeCliente, (v.*valor).value_or(0)};
    };
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> ListaVendasRelController::gerarReport() {
    co_return std::make_unique<Report<VendaSimpleDto>>(relatorio());
}
