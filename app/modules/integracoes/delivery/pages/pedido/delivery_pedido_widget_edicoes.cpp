// The order view's own edits: the customer of an order whose address was not found, the driver,
// the driver-app re-send and the delivery's map.

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"
#include "app/modules/pdv/submodules/venda/enums/enum_status_entrega_rovix.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/stores/endereco_store.h"

namespace delivery_pedido_widget_edicoes {
namespace {

QPushButton* botaoTexto(const QString& rotulo, const QString& chave) {
    auto* b = new QPushButton(rotulo);
    b->setObjectName(chave);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace
}  // namespace delivery_pedido_widget_edicoes

bool DeliveryPedidoWidget::appDoEntregadorLigado(const VendaStore& p) const {
    return p.possuiVinculacaoERovixHabilitado() && controller_->rovix() && controller_->rovix()->rovixHabilitado;
}

QWidget* DeliveryPedidoWidget::secaoEntregadorCabecalho(const VendaStore& p) {
    using delivery_pedido_widget_edicoes::botaoTexto;
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(QStringLiteral("Entregador"));
    titulo->setObjectName(QStringLiteral("titulo entregador"));
    titulo->setFont(AppTheme::current().font(16, QFont::Medium));
    h->addWidget(titulo);
    const auto& delivery = p.delivery();
    const auto statusRovix = delivery->statusRovix();
    if (!delivery->statusEmEntregue() && !delivery->statusEmFinalizado()) {
        // A driver who accepted the delivery in the app is not replaced from here.
        const bool aceito = statusRovix == EnumStatusEntregaRovix::aceito;
        QPushButton* trocar = botaoTexto(aceito ? QString() : p.entregador() ? QStringLiteral("ALTERAR") : QStringLiteral("SELECIONAR"),
                                         QStringLiteral("btn entregador"));
        trocar->setEnabled(!aceito);
        connect(trocar, &QPushButton::clicked, this, [this] { trocarEntregador(); });
        h->addWidget(trocar);
    }
    if (p.possuiVinculacaoERovixHabilitado() && statusRovix == EnumStatusEntregaRovix::recusado) {
        QPushButton* reenviar = botaoTexto(QStringLiteral("REENVIAR"), QStringLiteral("btn reenviar"));
        connect(reenviar, &QPushButton::clicked, this, [this] { reenviarAoApp(pedido_->pedido()); });
        h->addWidget(reenviar);
    }
    h->addStretch();
    if (statusRovix && EnumStatusEntregaRovixHelper::naoFinalizado(*statusRovix) && appDoEntregadorLigado(p) && !p.pedidoFinalizado()) {
        auto* chip = new QLabel(EnumStatusEntregaRovixHelper::descricao(*statusRovix));
        chip->setObjectName(QStringLiteral("status rovix"));
        chip->setFont(AppTheme::current().font(12));
        chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; padding: 3px 7px; }")
                                .arg(EnumStatusEntregaRovixHelper::foregroundColor(*statusRovix).name(QColor::HexArgb),
                                     EnumStatusEntregaRovixHelper::backgroundColor(*statusRovix).name(QColor::HexArgb)));
        h->addWidget(chip);
    }
    return linha;
}

QCoro::Task<> DeliveryPedidoWidget::selecionarCliente() {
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

QCoro::Task<> DeliveryPedidoWidget::trocarEntregador() {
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
    const std::shared_ptr<VendaStore> pedido = pedido_->pedido();
    const std::shared_ptr<DeliveryController> controller = controller_;
    if (!pedido) co_return;
    try {
        const QString idVinculacao = pedido->entregador() ? pedido->entregador()->appEntregadorIdVinculacao() : QString();
        const std::shared_ptr<EnderecoStore> endereco = pedido->cliente() ? pedido->cliente()->endereco() : nullptr;
        const QString chave = controller->rovix() ? controller->rovix()->apiKeyGoogleMaps : QString();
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
        co_await std::move(mapa);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}
