// The order view's own edits: the customer of an order whose address was not found, the driver
// and the delivery's map.

#include <QPointer>

#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/stores/rovix_store.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/stores/endereco_store.h"
#include "app/shared/utils/logger.h"

// Each edit runs under the board's one-action guard: a second tap while one runs does nothing,
// and a reload meanwhile (the driver app's poll) keeps the order being changed on screen. The
// guard starts the flow at once, while this view is surely there.
QCoro::Task<> DeliveryPedidoWidget::selecionarCliente() {
    QCoro::Task<> guardada = controller_->executingAction([this] { return escolherCliente(); });
    co_await std::move(guardada);
}

QCoro::Task<> DeliveryPedidoWidget::escolherCliente() {
    QPointer<DeliveryPedidoWidget> self(this);
    const std::shared_ptr<DeliveryController> controller = controller_;
    try {
        QCoro::Task<std::optional<ClienteDto>> busca = pedido_->telas().buscarCliente();
        const std::optional<ClienteDto> cliente = co_await std::move(busca);
        if (!self || !cliente) co_return;
        const std::shared_ptr<VendaStore> pedido = pedido_->pedido();
        if (!pedido) co_return;
        QCoro::Task<> troca = controller->atualizarCliente(pedido, *cliente);
        co_await std::move(troca);
        if (!self) co_return;
        co_await SuccessDialog::ok(this, QStringLiteral("O cliente do pedido foi atualizado."));
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

// The driver chosen lands on the order that is saved, whatever a reload meanwhile read.
QCoro::Task<> DeliveryPedidoWidget::trocarEntregador() {
    QCoro::Task<> guardada = controller_->executingAction([this] { return escolherEntregador(); });
    co_await std::move(guardada);
}

QCoro::Task<> DeliveryPedidoWidget::escolherEntregador() {
    QPointer<DeliveryPedidoWidget> self(this);
    const std::shared_ptr<VendaStore> pedido = pedido_->pedido();
    if (!pedido) co_return;
    const std::shared_ptr<DeliveryPedidoController> pedidoController = pedido_;
    const std::shared_ptr<DeliveryController> controller = controller_;
    const std::shared_ptr<EntregadorStore> anterior = pedido->entregador();
    try {
        QCoro::Task<> escolha = pedidoController->selecionarEntregador();
        co_await std::move(escolha);
        if (!self) co_return;
        const std::shared_ptr<EntregadorStore> novo = pedido->entregador();
        const QString idAnterior = anterior ? anterior->base.id : QString();
        if (!novo || novo->base.id == idAnterior) co_return;
        std::function<QCoro::Task<>(LoadingDialogController&)> gravar = [controller, novo](LoadingDialogController&) {
            return controller->atualizarEntregador(novo);
        };
        QCoro::Task<> espera = LoadingDialog::whileAwaiting(this, QStringLiteral("Atualizando entregador..."), std::move(gravar));
        co_await std::move(espera);
    } catch (const std::exception& e) {
        if (anterior) pedido->setEntregador(anterior);
        if (self) ErrorDialog::show(this, e);
    }
}

QCoro::Task<> DeliveryPedidoWidget::verLocalizacao() {
    QPointer<DeliveryPedidoWidget> self(this);
    const std::shared_ptr<DeliveryController> controller = controller_;
    auto mapaAberto = std::make_shared<bool>(false);
    QCoro::Task<> guardada = controller_->executingAction([this, mapaAberto] { return abrirLocalizacao(mapaAberto); });
    co_await std::move(guardada);
    // The map may stay open for the whole delivery while the reloads leave the order under it
    // alone: back on the view, the order is shown as stored now.
    if (!self || !*mapaAberto) co_return;
    try {
        QCoro::Task<> carga = controller->load();
        co_await std::move(carga);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

QCoro::Task<> DeliveryPedidoWidget::abrirLocalizacao(std::shared_ptr<bool> mapaAberto) {
    QPointer<DeliveryPedidoWidget> self(this);
    const std::shared_ptr<VendaStore> pedido = pedido_->pedido();
    const std::shared_ptr<DeliveryController> controller = controller_;
    if (!pedido) co_return;
    try {
        const QString idVinculacao = pedido->entregador() ? pedido->entregador()->appEntregadorIdVinculacao() : QString();
        const std::shared_ptr<EnderecoStore> endereco = pedido->cliente() ? pedido->cliente()->endereco() : nullptr;
        const QString chave = controller->rovix() ? controller->rovix()->apiKeyGoogleMaps().trimmed() : QString();
        if (chave.isEmpty()) {
            QCoro::Task<> aviso = pedido_->telas().acompanhar(this, std::nullopt, idVinculacao, EnderecoDto());
            co_await std::move(aviso);
            if (!self) co_return;
            QCoro::Task<> releitura = controller->buscarRovix();
            co_await std::move(releitura);
            co_return;
        }
        if (idVinculacao.isEmpty() || !endereco) co_return;
        QCoro::Task<> mapa = pedido_->telas().acompanhar(this, chave, idVinculacao, endereco->toDto());
        *mapaAberto = true;
        co_await std::move(mapa);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}
