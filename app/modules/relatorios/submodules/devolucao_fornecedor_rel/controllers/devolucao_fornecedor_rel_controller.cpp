/*
 * Feeds the supplier returns page and its exports from one list of rows. filtrar() translates the
 * page's filters into the service's and leaves running the query to the base's listar(). The
 * count, the total and the report are then derived from linhas(), so they describe the last list
 * kept.
 */
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/controllers/devolucao_fornecedor_rel_controller.h"

#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

DevolucaoFornecedorRelController::DevolucaoFornecedorRelController(std::shared_ptr<const IDevolucaoFornecedorService> service,
                                                                   Servicos servicos, QObject* parent)
    : ListaRelController(std::move(servicos), parent), service_(std::move(service)) {}

QCoro::Task<> DevolucaoFornecedorRelController::filtrar(Filtros filtros) {
    FiltroDevolucoesFornecedor filtro;
    filtro.dataInicial = filtros.dataHoraInicial;
    filtro.dataFinal = filtros.dataHoraFinal;
    // Both no supplier and a supplier without base fields give an empty id, which asks for the
    // returns of all suppliers.
    filtro.idFornecedor = filtros.fornecedor && filtros.fornecedor->base ? filtros.fornecedor->base->id : QString();
    // The query captures the service and the filter by value and not the controller, so it stays
    // valid wherever and whenever it is run.
    std::function<QList<DevolucaoFornecedorSimpleDto>()> consulta = [service = service_, filtro] {
        return service->getDevolucoesSimple(filtro);
    };
    co_await listar(std::move(consulta), nullptr);
}

double DevolucaoFornecedorRelController::valorTotalDevolucoes() const {
    // Adding whole cents keeps binary fractions from piling up: rows of 0, 10 and 2.8 add as 0 +
    // 1000 + 280 = 1280 and give 12.8.
    qint64 centavos = 0;
    for (const DevolucaoFornecedorSimpleDto& d : linhas()) centavos += DoubleExtension::toCents(d.valorTotal);
    return double(centavos) / 100;
}

Report<DevolucaoFornecedorSimpleDto> DevolucaoFornecedorRelController::relatorio() const {
    Report<DevolucaoFornecedorSimpleDto> relatorio = novoRelatorio(QStringLiteral("Extrato de Devoluções para Fornecedor"));
    relatorio.columns = {
        ReportColumn{.title = QStringLiteral("Devolução"),
                     .flex = 4,
                     .customTotalizador = QStringLiteral("Qtd. de devoluções: ") + QString::number(qtdDevolucoes())},
        ReportColumn{.title = QStringLiteral("Data"), .flex = 3, .alignment = ReportAlignment::center},
        ReportColumn{.title = QStringLiteral("Fornecedor"), .flex = 6},
        ReportColumn{.title = QStringLiteral("Total R$"),
                     .flex = 3,
                     .alignment = ReportAlignment::centerRight,
                     .totalizar = true,
                     .typeFormat = TypeFormat::moneyWithoutSymbol}};
    // The four values must follow the order of the four columns. The total goes in as a number,
    // not as text, because its column is summed and formatted as money.
    relatorio.rowMapper = [](const DevolucaoFornecedorSimpleDto& d) {
        const QDateTime criada = d.base ? d.base->dataHoraCriado : QDateTime();
        return QVariantList{d.notaFiscalDisplay(), criada.isValid() ? DateTimeExtension::formatted(criada) : QString(),
                            d.nomeFornecedor, d.valorTotal};
    };
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> DevolucaoFornecedorRelController::gerarReport() {
    // Nothing is awaited here, so a failure in relatorio() is kept in the task and reaches the
    // caller at its co_await.
    co_return std::make_unique<Report<DevolucaoFornecedorSimpleDto>>(relatorio());
}
