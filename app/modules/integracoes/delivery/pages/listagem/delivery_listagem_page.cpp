#include "app/modules/integracoes/delivery/pages/listagem/delivery_listagem_page.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace {
// The new-order button floats this far from the page's lower right corner.
constexpr int kMargemNovoPedido = 15;
}  // namespace

DeliveryListagemPage::DeliveryListagemPage(QWidget* parent)
    : QWidget(parent), novo_(DefaultListBase::standardAddButton([this] { novoDelivery(); }, QStringLiteral("BtnNovoDelivery"))) {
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

// The customer is not asked first while the customer pane is not there: the counter opens
// for a delivery order without one, which its own customer action can still set.
void DeliveryListagemPage::novoDelivery() {
    Modular::instance().pushNamed(route().module(QStringLiteral("pdv")).to(),
                                  {{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::delivery)}});
}
