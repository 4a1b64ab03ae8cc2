/*
 * Holds the order the delivery screens share and runs the dialogs that change its driver or
 * customer. Blocking calls go through delivery_controller::noTrabalhador as jobs that own copies
 * of the services they use and leave their answer in a shared_ptr, which the coroutine reads once
 * the job is done. The page or the controller can go away during a wait, so a coroutine that
 * touches members afterwards first checks a QPointer to itself and the order still shown.
 */
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"

#include <QPointer>

#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/i_geolocalizacao_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

DeliveryPedidoController::DeliveryPedidoController(Servicos servicos, QObject* parent) : QObject(parent), s_(std::move(servicos)) {
    s_.telas = s_.telas.completadas();
}

double DeliveryPedidoController::valorRestante() const {
    if (!pedido_) return 0;
    // Rounded before the clamp, so floating-point residue cannot leave a fraction of a cent: 50.00
    // less 20.10 gives 29.90, and 50.00 less 60.00 gives -10.00, returned as 0.
    const double restante = DoubleExtension::toRound(pedido_->valorTotal() - pedido_->valorPago(), 2);
    return restante < 0 ? 0 : restante;
}

void DeliveryPedidoController::setPedido(std::shared_ptr<VendaStore> pedido) {
    // Compares pointers, not contents: setting the same store again emits nothing, even if its
    // fields have changed.
    if (pedido_ == pedido) return;
    pedido_ = std::move(pedido);
    emit pedidoChanged();
}

void DeliveryPedidoController::setIsLoading(bool value) {
    if (isLoading_ == value) return;
    isLoading_ = value;
    emit isLoadingChanged();
}

void DeliveryPedidoController::load(std::shared_ptr<VendaStore> pedido) {
    setIsLoading(true);
    setPedido(std::move(pedido));
    setIsLoading(false);
}

void DeliveryPedidoController::dispose() {
    // The store is disposed while still held here; pedidoChanged follows only if an order was
    // shown.
    if (pedido_) pedido_->dispose();
    setPedido(nullptr);
}

QCoro::Task<bool> DeliveryPedidoController::rovixHabilitado() {
    const std::shared_ptr<IRovixService> rovix = s_.rovixService;
    auto habilitado = std::make_shared<bool>(false);
    // Captures the service and the result, not `this`, so the job needs nothing from the
    // controller while it runs.
    std::function<void()> ler = [rovix, habilitado] {
        const std::optional<RovixDto> config = rovix ? rovix->get() : std::nullopt;
        *habilitado = config && config->rovixHabilitado;
    };
    QCoro::Task<> trabalho = delivery_controller::noTrabalhador(std::move(ler));
    co_await std::move(trabalho);
    co_return *habilitado;
}

QCoro::Task<> DeliveryPedidoController::selecionarEntregador() {
    QPointer<DeliveryPedidoController> self(this);
    QCoro::Task<bool> leitura = rovixHabilitado();
    const bool rovix = co_await std::move(leitura);
    if (!self) co_return;
    QCoro::Task<std::optional<EntregadorConfigDto>> busca = s_.telas.buscarEntregador(rovix);
    const std::optional<EntregadorConfigDto> escolhido = co_await std::move(busca);
    // pedido_ is read after the search because the order may have been cleared while it was open.
    if (!self || !escolhido || !pedido_) co_return;
    pedido_->setEntregador(EntregadorConfigFactory::fromDto(*escolhido));
}

QCoro::Task<> DeliveryPedidoController::editarCliente(VendaDto venda) {
    QPointer<DeliveryPedidoController> self(this);
    try {
        PdvClienteDeliveryController::Entrada entrada;
        entrada.cidadeService = s_.cidadeService;
        entrada.clienteService = s_.clienteService;
        entrada.camposRequeridos = {CampoRequerido::endereco};
        entrada.cliente = VendaClienteStoreFactory::fromDto(venda.cliente);
        QCoro::Task<std::shared_ptr<VendaClienteStore>> painel = s_.telas.clienteDelivery(std::move(entrada));
        const std::shared_ptr<VendaClienteStore> cliente = co_await std::move(painel);
        if (!self || !cliente) co_return;
        venda.cliente = cliente->toDto();
        // Shared with the job, which overwrites it with the saved sale; the id, version and device
        // used below come from that result.
        auto salva = std::make_shared<VendaDto>(std::move(venda));
        std::function<void()> gravar = [vendas = s_.vendaService, salva] {
            if (!vendas) throw AppException(QStringLiteral("Não foi possível salvar o pedido."));
            *salva = vendas->saveOrUpdate(*salva);
        };
        QCoro::Task<> trabalho = delivery_controller::noTrabalhador(std::move(gravar));
        co_await std::move(trabalho);
        // The sale is already saved here. If another order is shown by now, its store must not
        // receive this customer.
        if (!self || !pedido_ || pedido_->base().id != salva->base->id) co_return;
        pedido_->setCliente(cliente);
        pedido_->setVersaoVenda(salva->versao);
        pedido_->setIdDispositivo(salva->idDispositivo);
    } catch (const AppException& e) {
        // Caught ahead of std::exception so that the message comes from text() rather than what().
        throw AppException(QStringLiteral("Erro ao editar cliente: ") + e.text());
    } catch (const std::exception& e) {
        throw AppException(QStringLiteral("Erro ao editar cliente: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<bool> DeliveryPedidoController::localizacaoImprecisa(VendaDto venda) {
    auto imprecisa = std::make_shared<bool>(false);
    std::function<void()> verificar = [rovix = s_.rovixService, geo = s_.geolocalizacao, venda, imprecisa] {
        const std::optional<RovixDto> config = rovix ? rovix->get() : std::nullopt;
        // Each early return leaves the answer false and spares the key check and the geocoding.
        if (!config || !config->rovixHabilitado || !config->enviarLinkHabilitado || config->apiKeyGoogleMaps.isEmpty()) return;
        if (!venda.cliente || !venda.cliente->endereco || !geo) return;
        bool chaveValida = false;
        // A key the check cannot confirm only skips the question.
        try {
            chaveValida = rovix->validarChave(config->apiKeyGoogleMaps);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
        if (!chaveValida) return;
        // "ROOFTOP", for example, matches neither value and leaves the answer false.
        const QString tipo = geo->getGeolocalizacaoPorEndereco(*venda.cliente->endereco, config->apiKeyGoogleMaps).locationType;
        *imprecisa = tipo == QLatin1String("APPROXIMATE") || tipo == QLatin1String("GEOMETRIC_CENTER");
    };
    QCoro::Task<> trabalho = delivery_controller::noTrabalhador(std::move(verificar));
    co_await std::move(trabalho);
    co_return *imprecisa;
}
