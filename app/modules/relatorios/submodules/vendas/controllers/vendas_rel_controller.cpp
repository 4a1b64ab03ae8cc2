/*
 * Translates the filters chosen on the page into a query of sales, lists the result through the
 * base class and builds the PDF report from it. The filters are remembered only once their rows
 * are listed, so the PDF describes what is on the screen.
 */
#include "app/modules/relatorios/submodules/vendas/controllers/vendas_rel_controller.h"

// The member pointer tells the base which amount of a sale this report works with.
VendasRelController::VendasRelController(Servicos servicos, QObject* parent)
    : ListaVendasRelController(std::move(servicos), &VendaSimpleDto::valorTotalLiquido, parent) {}

QCoro::Task<> VendasRelController::filtrar(Filtros filtros) {
    VendaFiltrosDto filtro;
    filtro.dataHoraInicial = filtros.dataHoraInicial;
    filtro.dataHoraFinal = filtros.dataHoraFinal;
    // A person without a base record gives an empty id, the same as no choice.
    filtro.idCliente = filtros.cliente && filtros.cliente->base ? filtros.cliente->base->id : QString();
    filtro.idOperador = filtros.operador && filtros.operador->base ? filtros.operador->base->id : QString();
    filtro.idDispositivo = filtros.dispositivo ? filtros.dispositivo->idDispositivo : QString();
    filtro.situacao = filtros.situacao;
    filtro.tipoVenda = filtros.tipoVendaFiltro ? EnumTipoVendaFiltroHelper::tipoVenda(*filtros.tipoVendaFiltro) : std::nullopt;
    filtro.somenteValorPositivo = true;
    // Captures the service and the finished filter by value and not the controller, so the query
    // does not depend on later changes to either filter object.
    std::function<QList<VendaSimpleDto>()> consulta = [vendaService = vendaService(), filtro] {
        return vendaService->getRelatorioVendas(filtro);
    };
    // The PDF's filter lines are those of the rows listed, not of a filtering that failed.
    std::function<void()> aoListar = [this, filtros = std::move(filtros)]() mutable {
        // Moves the captured filters out, so this callback is meant to run once. The query's
        // filter has to be filled before they are moved into it.
        filtrosListados_ = std::move(filtros);
    };
    co_await listar(std::move(consulta), std::move(aoListar));
}

// Unset filters add no line, and blank customer or device names are left out too; an operator is
// listed whatever the name.
QList<ReportFilter> VendasRelController::filtrosPdf() const {
    QList<ReportFilter> linhas;
    const Filtros& f = filtrosListados_;
    if (const auto periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) linhas << *periodo;
    if (f.cliente && !f.cliente->nome.trimmed().isEmpty()) linhas << ReportFilter{QStringLiteral("Cliente: "), f.cliente->nome};
    if (f.operador) linhas << ReportFilter{QStringLiteral("Usuário: "), f.operador->nome};
    // A device registered without a name is stored with an empty one.
    if (f.dispositivo && !f.dispositivo->nome.value_or(QString()).trimmed().isEmpty())
        linhas << ReportFilter{QStringLiteral("Dispositivo: "), *f.dispositivo->nome};
    if (f.situacao)
        linhas << ReportFilter{QStringLiteral("Situação da venda: "), EnumVendaSituacaoHelper::descricao(*f.situacao)};
    if (f.tipoVendaFiltro)
        linhas << ReportFilter{QStringLiteral("Tipo de venda: "), EnumTipoVendaFiltroHelper::descricao(*f.tipoVendaFiltro)};
    return linhas;
}

Report<VendaSimpleDto> VendasRelController::relatorio() const {
    Report<VendaSimpleDto> relatorio =
        relatorioDasVendas(QStringLiteral("Vendas"), QStringLiteral("Venda"), QStringLiteral("Qtd. de vendas: "),
                           [](const VendaSimpleDto& v) { return v.codigoNoRelatorio(); });
    // Read when the report is built: a filtering that failed since the last listing leaves these
    // lines as they were.
    relatorio.filters = filtrosPdf();
    return relatorio;
}
