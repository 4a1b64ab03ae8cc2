#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_page.h"

#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/time/app_timer.h"

DeliveryPedidoPage::DeliveryPedidoPage(DeliveryPedidoWidget::Dependencias vista, std::shared_ptr<VendaStore> pedido,
                                       QWidget* parent)
    : QWidget(parent),
      controller_(vista.pedido),
      carregando_(new LoadWidget(false)),
      semPedido_(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Não foi possível carregar o pedido."))),
      vista_(new DeliveryPedidoWidget(std::move(vista))) {
    setObjectName(QStringLiteral("DeliveryPedidoPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Pedido")));
    layout->addWidget(carregando_, 1);
    layout->addWidget(semPedido_, 1);
    layout->addWidget(vista_, 1);
    connect(controller_.get(), &DeliveryPedidoController::pedidoChanged, this, &DeliveryPedidoPage::mostrar);
    connect(controller_.get(), &DeliveryPedidoController::isLoadingChanged, this, &DeliveryPedidoPage::mostrar);
    mostrar();
    AppTimer::singleShot(kEsperaPrimeiraCargaMs, this, [this, pedido = std::move(pedido)] { controller_->load(pedido); });
}

void DeliveryPedidoPage::mostrar() {
    carregando_->setShown(controller_->isLoading());
    carregando_->setVisible(controller_->isLoading());
    semPedido_->setVisible(!controller_->isLoading() && !controller_->pedido());
    vista_->setVisible(!controller_->isLoading() && controller_->pedido());
}

void DeliveryPedidoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool paisagem = width() > kLarguraPaisagem;
    if (paisagem_ == paisagem) return;
    paisagem_ = paisagem;
    orientacaoMudou(paisagem);
}

// Only the page on top closes: a dialog over it, or the page no longer the current one,
// keeps it where it is.
void DeliveryPedidoPage::orientacaoMudou(bool paisagem) {
    if (!paisagem) return;
    QPointer<DeliveryPedidoPage> self(this);
    AppTimer::singleShot(kEsperaFecharMs, this, [self] {
        Navigator& navegador = Navigator::instance();
        if (!self || !self->paisagem_.value_or(false) || navegador.topDialog() || !navegador.mainWindow() ||
            navegador.mainWindow()->currentPage() != self.data())
            return;
        navegador.popRoute();
    });
}
