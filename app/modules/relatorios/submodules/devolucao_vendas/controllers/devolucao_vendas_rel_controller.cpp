/*
 * Supplies what is particular to the sale-returns report, the query and the report's texts, and
 * leaves running, listing and summing to the base class. The constructor hands the base the
 * returned value as the amount to work with.
 */
#include "app/modules/relatorios/submodules/devolucao_vendas/controllers/devolucao_vendas_rel_controller.h"

DevolucaoVendasRelController::DevolucaoVendasRelController(Servicos servicos, QObject* parent)
    : ListaVendasRelController(std::move(servicos), &VendaSimpleDto::valorTotalDevolucoes, parent) {}

QCoro::Task<> DevolucaoVendasRelController::filtrar(Filtros filtros) {
    // Without a chosen customer, or with one lacking its base record, the id stays empty.
    const QString idCliente = filtros.cliente && filtros.cliente->base ? filtros.cliente->base->id : QString();
    // Captures the service and the filters by value, so the query does not depend on this
    // controller or on the page's fields.
    std::function<QList<VendaSimpleDto>()> consulta = [vendaService = vendaService(), filtros, idCliente] {
        return vendaService->getRelatorioDevolucaoVendas(filtros.dataHoraInicial, filtros.dataHoraFinal, idCliente,
                                                         filtros.situacao);
    };
    co_await listar(std::move(consulta), nullptr);
}

Report<VendaSimpleDto> DevolucaoVendasRelController::relatorio() const {
    return relatorioDasVendas(QStringLiteral("Extrato de Devolução de Vendas"), QStringLiteral("Devolução"),
                              QStringLiteral("Qtd. de devoluções: "), [](const VendaSimpleDto& v) {
                                  return v.codigoVendaDisplay() + (v.cancelada() ? QStringLiteral(" Canc.") : QString());
                              });
}
