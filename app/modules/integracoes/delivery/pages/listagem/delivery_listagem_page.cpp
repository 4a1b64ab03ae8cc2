#include "app/modules/integracoes/delivery/pages/listagem/delivery_listagem_page.h"

#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_widget.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"

#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace {
// The new-order button floats this far from the page's lower right corner.
constexpr int kMargemNovoPedido = 15;
}  // namespace

DeliveryListagemPage::DeliveryListagemPage(std::shared_ptr<IClienteService> clientes,
                                           std::shared_ptr<ICidadeService> cidades, QWidget* parent)
    : QWidget(parent),
      clientes_(std::move(clientes)),
      cidades_(std::move(cidades)),
      novo_(DefaultListBase::standardAddButton([this] { novoDelivery(); }, QStringLiteral("BtnNovoDelivery"))) {
    setObjectName(QStringLiteral("DeliveryListagemPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Delivery")));
    layout->addStretch();
    novo_->setParent(this);
    novo_->raise();
    placeNovoPedido();
}

void DeliveryListagemPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeNovoPedido();
}

void DeliveryListagemPage::placeNovoPedido() {
    novo_->move(width() - novo_->width() - kMargemNovoPedido, height() - novo_->height() - kMargemNovoPedido);
}

// "PULAR" in the pane opens the counter itself, in the pane's place, without a customer.
QCoro::Task<> DeliveryListagemPage::novoDelivery() {
    QPointer<DeliveryListagemPage> self(this);
    PdvClienteDeliveryController::Entrada entrada;
    entrada.cidadeService = cidades_;
    entrada.clienteService = clientes_;
    entrada.exibirPular = true;
    QCoro::Task<std::shared_ptr<VendaClienteStore>> painel = PdvClienteDeliveryWidget::abrir(std::move(entrada));
    const std::shared_ptr<VendaClienteStore> cliente = co_await std::move(painel);
    if (!self || !cliente) co_return;
    Modular::instance().pushNamed(route().module(QStringLiteral("pdv")).to(),
                                  {{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::delivery)},
                                   {QStringLiteral("vendaCliente"), QVariant::fromValue(cliente)}});
}
