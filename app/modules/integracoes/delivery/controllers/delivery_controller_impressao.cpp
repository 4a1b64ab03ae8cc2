/*
 * Decides whether an order's receipt is due and hands the order, delivery and cancellation
 * receipts to the receipt service, with every settings read and print run through noTrabalhador.
 * For the first two the caller awaits prepararImpressaoPedido and passes the settings it yields to
 * the matching print method, which takes only the logo choice from them and does not look at the
 * switches again. The cancellation receipt has no such step and reads its settings itself.
 */
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

// `entrega` picks the receipt being asked about: true for the delivery one, false for the order
// one. An empty result means there is nothing to print and is not an error.
QCoro::Task<std::optional<ConfigComprovantesDto>> DeliveryController::prepararImpressaoPedido(std::shared_ptr<VendaStore> venda,
                                                                                             bool entrega) {
    // Read before the hand-over, so the worker gets a plain bool and never touches the store.
    const bool noEndereco =
        venda->delivery() && venda->delivery()->tipoEntrega() == EnumDeliveryTipoEntrega::entregaNoEndereco;
    std::function<std::optional<ConfigComprovantesDto>()> ler = [comprovantes = s_.comprovantes, config = s_.configComprovantes,
                                                                 entrega, noEndereco]() -> std::optional<ConfigComprovantesDto> {
        if (!comprovantes || !config) return std::nullopt;
        // Either one is enough: an enabled printer or a configured print point.
        if (!comprovantes->temImpressoraHabilitada() && !comprovantes->temPontoImpressaoConfigurado()) return std::nullopt;
        if (entrega && !noEndereco) return std::nullopt;
        const std::optional<ConfigComprovantesDto> lida = config->get();
        // Only the switch of the receipt asked for counts: with `entrega` true and
        // habilitadoPedidoEntrega off the result is empty, even if habilitadoPedidoAtendimento is
        // on.
        if (!lida || !(entrega ? lida->habilitadoPedidoEntrega : lida->habilitadoPedidoAtendimento)) return std::nullopt;
        return lida;
    };
    QCoro::Task<std::optional<ConfigComprovantesDto>> leitura = delivery_controller::noTrabalhador(std::move(ler));
    co_return co_await std::move(leitura);
}

QCoro::Task<> DeliveryController::imprimirPedido(std::shared_ptr<VendaStore> venda, ConfigComprovantesDto config) {
    // The capture runs toDto() here, so the receipt shows the order as it stood at the call,
    // whatever happens to the store while the worker prints.
    std::function<void()> imprimir = [comprovantes = s_.comprovantes, registro = venda->toDto(), logo = config.habilitadoLogoEmpresa] {
        if (!comprovantes) throw AppException(QStringLiteral("Impressora não configurada."));
        comprovantes->imprimirPedidoAtendimento(registro, logo, true);
    };
    QCoro::Task<> impressao = delivery_controller::noTrabalhador(std::move(imprimir));
    co_await std::move(impressao);
}

QCoro::Task<> DeliveryController::imprimirPedidoEntrega(std::shared_ptr<VendaStore> venda, ConfigComprovantesDto config) {
    std::function<void()> imprimir = [comprovantes = s_.comprovantes, registro = venda->toDto(), logo = config.habilitadoLogoEmpresa] {
        if (!comprovantes) throw AppException(QStringLiteral("Impressora não configurada."));
        comprovantes->imprimirPedidoEntrega(registro, std::nullopt, logo);
    };
    QCoro::Task<> impressao = delivery_controller::noTrabalhador(std::move(imprimir));
    co_await std::move(impressao);
}

QCoro::Task<> DeliveryController::imprimirCancelamento(std::shared_ptr<VendaStore> pedido) {
    std::function<void()> imprimir = [comprovantes = s_.comprovantes, config = s_.configComprovantes, notas = s_.notasFiscais,
                                      registro = pedido->toDto()] {
        if (!comprovantes) throw AppException(QStringLiteral("Impressora não configurada."));
        std::optional<NotaFiscalDto> nota;
        // Without an invoice id or an invoice service `nota` stays empty and the receipt is
        // printed all the same.
        if (!registro.idNotaFiscal.isEmpty() && notas) nota = notas->getById(registro.idNotaFiscal);
        const std::optional<ConfigComprovantesDto> lida = config ? config->get() : std::nullopt;
        // Missing settings mean no logo, not a failure.
        comprovantes->imprimirCancelamento(registro, nota, lida && lida->habilitadoLogoEmpresa);
    };
    QCoro::Task<> impressao = delivery_controller::noTrabalhador(std::move(imprimir));
    co_await std::move(impressao);
}
