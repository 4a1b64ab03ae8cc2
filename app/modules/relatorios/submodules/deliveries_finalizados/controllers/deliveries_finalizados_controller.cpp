/*
 * Searches finished deliveries and turns the listed rows into a total, filter lines and a
 * printable report. filtrar() reduces the chosen filters to a repository query and hands it to the
 * base class's listar() with a callback that records those filters. The total and the report work
 * from the rows already listed and do not query again, so a search has to come first for them to
 * have content.
 */
#include "app/modules/relatorios/submodules/deliveries_finalizados/controllers/deliveries_finalizados_controller.h"

#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

DeliveriesFinalizadosController::DeliveriesFinalizadosController(
    std::shared_ptr<const DeliveriesFinalizadosRepository> repository, Servicos servicos, QObject* parent)
    : ListaRelController(std::move(servicos), parent), repository_(std::move(repository)) {}

// Taken by value because the coroutine can suspend: a reference to the caller's filters might no
// longer be valid when it resumes.
QCoro::Task<> DeliveriesFinalizadosController::filtrar(Filtros filtros) {
    DeliveriesFinalizadosRepository::Filtro filtro;
    filtro.dataHoraInicial = filtros.dataHoraInicial;
    filtro.dataHoraFinal = filtros.dataHoraFinal;
    // A customer without a base record has no id and gives an empty string, the same as no
    // customer chosen; the driver below works alike.
    filtro.idCliente = filtros.cliente && filtros.cliente->base ? filtros.cliente->base->id : QString();
    filtro.idEntregador = filtros.entregador && filtros.entregador->base ? filtros.entregador->base->id : QString();
    // Captures the repository pointer and the filter by value and leaves `this` out, so the query
    // owns all it reads however late it runs.
    std::function<QList<DeliveriesFinalizadosDto>()> consulta = [repository = repository_, filtro] {
        return repository->getVendasDeliveryFinalizadas(filtro);
    };
    // Must come after the query filter is filled, since it moves `filtros` away. Recording the
    // filters here, and not at the start of the search, ties the PDF's filter lines to the rows
    // they describe.
    std::function<void()> aoListar = [this, filtros = std::move(filtros)] { filtrosListados_ = filtros; };
    co_await listar(std::move(consulta), std::move(aoListar));
}

// Adds integers so that binary fractions do not pile up: 7.5 and 10 become 750 + 1000 = 1750
// cents, returned as 17.5. An empty list gives 0.
double DeliveriesFinalizadosController::totalEntregas() const {
    qint64 centavos = 0;
    for (const DeliveriesFinalizadosDto& d : linhas()) centavos += DoubleExtension::toCents(d.valorTotalLiquido);
    return double(centavos) / 100;
}

QList<ReportFilter> DeliveriesFinalizadosController::filtrosPdf() const {
    // This local list hides the base's linhas(), so the report rows are out of reach by that name
    // in here.
    QList<ReportFilter> linhas;
    const Filtros& f = filtrosListados_;
    if (const auto periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) linhas << *periodo;
    if (f.cliente) linhas << ReportFilter{QStringLiteral("Cliente: "), f.cliente->nome};
    if (f.entregador) linhas << ReportFilter{QStringLiteral("Entregador: "), f.entregador->nome};
    return linhas;
}

Report<DeliveriesFinalizadosDto> DeliveriesFinalizadosController::relatorio() const {
    Report<DeliveriesFinalizadosDto> relatorio = novoRelatorio(QStringLiteral("Deliveries finalizados"), false);
    relatorio.filters = filtrosPdf();
    // Shared by the two money columns, so that fee and total are aligned, formatted and summed
    // alike.
    const auto valor = [](const QString& titulo) {
        return ReportColumn{.title = titulo,
                            .flex = 3,
                            .alignment = ReportAlignment::centerRight,
                            .totalizar = true,
                            .typeFormat = TypeFormat::moneyWithoutSymbol};
    };
    relatorio.columns = {ReportColumn{.title = QStringLiteral("Finalização"), .flex = 3},
                         ReportColumn{.title = QStringLiteral("Venda"), .flex = 3},
                         ReportColumn{.title = QStringLiteral("Cliente"), .flex = 6},
                         ReportColumn{.title = QStringLiteral("Entregador"), .flex = 6}, valor(QStringLiteral("Taxa")),
                         valor(QStringLiteral("Total R$"))};
    // Values must follow the order of the columns above, six for six; a column added or moved
    // there has to change here too. An absent fee becomes 0 so that its column can still be
    // summed.
    relatorio.rowMapper = [](const DeliveriesFinalizadosDto& d) {
        return QVariantList{d.dataHoraFinalizada.isValid() ? DateTimeExtension::formatted(d.dataHoraFinalizada) : QString(),
                            d.codigoVendaDisplay(), d.nomeCliente, d.nomeEntregador(), d.deliveryTaxaValor.value_or(0),
                            d.valorTotalLiquido};
    };
    return relatorio;
}

// The report is built inside the coroutine, so a failure over missing company data surfaces when
// the task is awaited, not at the call.
QCoro::Task<std::unique_ptr<IReport>> DeliveriesFinalizadosController::gerarReport() {
    co_return std::make_unique<Report<DeliveriesFinalizadosDto>>(relatorio());
}
