/*
 * Reads and writes single records for the board: the marketplace settings, the automatic
 * acceptance flag, one sale and the import error counts. Each method copies the service pointers
 * it needs into a job for noTrabalhador, so the job does not depend on the controller, and touches
 * the controller's own fields outside that job.
 */
#include <QPointer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"

// A missing settings row becomes an ApiIFoodConfigurationException, so a caller that gets a value
// can use it without a check.
QCoro::Task<ConfiguracaoIFoodDto> DeliveryController::getConfig() {
    const std::shared_ptr<IConfiguracaoIFoodRepositoryLocal> repositorio = s_.configuracaoIFood;
    std::function<std::optional<ConfiguracaoIFoodDto>()> leitura = [repositorio] { return repositorio->get(); };
    QCoro::Task<std::optional<ConfiguracaoIFoodDto>> busca = delivery_controller::noTrabalhador(std::move(leitura));
    std::optional<ConfiguracaoIFoodDto> config = co_await std::move(busca);
    if (!config) throw ApiIFoodConfigurationException();
    co_return std::move(*config);
}

QCoro::Task<> DeliveryController::setAceitarPedidoAutomaticamente(bool aceitar) {
    // The field and the signal come before the write, so the board shows the choice at once and
    // keeps it if the write throws. Choosing the same value again emits nothing but is still
    // written.
    if (aceitarPedidoAutomaticamente_ != aceitar) {
        aceitarPedidoAutomaticamente_ = aceitar;
        emit changed();
    }
    // The settings service writes the flag's column alone and through to the cloud, so a
    // change another device made to the other columns meanwhile stays; without settings it
    // fails with the marketplace's "not configured" message.
    const std::shared_ptr<ConfiguracaoIFoodService> configuracoes = s_.configuracaoIFoodService;
    std::function<void()> gravacao = [configuracoes, aceitar] { configuracoes->setAceitarPedidoAutomaticamente(aceitar); };
    QCoro::Task<> escrita = delivery_controller::noTrabalhador(std::move(gravacao));
    co_await std::move(escrita);
}

QCoro::Task<std::optional<VendaDto>> DeliveryController::buscarVendaById(QString idVenda) {
    const std::shared_ptr<IVendaService> vendas = s_.vendaService;
    std::function<std::optional<VendaDto>()> leitura = [vendas, idVenda] { return vendas->getById(idVenda); };
    // Hands the task on without awaiting it: nothing of the controller is needed once the sale is
    // read.
    return delivery_controller::noTrabalhador(std::move(leitura));
}

// Works on the service alone, as it is called inside the worker's job, which has no controller.
// Each channel is counted by its own query.
DeliveryController::Erros DeliveryController::lerErros(const IIntegracoesPedidoErrorService& pedidosComErro) {
    return Erros{.catalogo = pedidosComErro.getQtdPedidosComErro({EnumIntegrador::catalogoOnline}),
                 .iFood = pedidosComErro.getQtdPedidosComErro({EnumIntegrador::iFood})};
}

QCoro::Task<> DeliveryController::getQtdPedidosComErro() {
    // The controller may be destroyed while the count runs; this pointer then turns null and the
    // result is dropped.
    QPointer<DeliveryController> self(this);
    const std::shared_ptr<IIntegracoesPedidoErrorService> pedidosComErro = s_.pedidosComErro;
    std::function<Erros()> leitura = [pedidosComErro] { return lerErros(*pedidosComErro); };
    QCoro::Task<Erros> contagem = delivery_controller::noTrabalhador(std::move(leitura));
    const Erros erros = co_await std::move(contagem);
    if (!self) co_return;
    // Stored before the two calls below, so that the notice and the listeners of changed() work
    // from the new counts.
    erros_ = erros;
    avaliarAviso();
    emit changed();
}
