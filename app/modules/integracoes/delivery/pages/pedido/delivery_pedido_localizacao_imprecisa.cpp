// The order view's check of the customer's address before the order leaves for delivery.

#include <QPointer>

#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_acoes_widget.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/message_dialog_result.h"
#include "app/shared/components/navigation/navigator.h"

namespace delivery_pedido_localizacao_imprecisa {
namespace {

// "Atenção": true for "EDITAR", false for "CONTINUAR" (and when dismissed).
QCoro::Task<bool> editarEndereco(QWidget* contexto) {
    // popRoute carries each button's bool back as the answer of the awaited route, and
    // confirmedByRoute turns that answer into the result. With the cancel button off, the two
    // actions below are the only ones set here.
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("LocalizacaoImprecisaDialog");
    frame.title = QStringLiteral("Atenção");
    frame.showCancelButton = false;
    frame.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("EDITAR"), QStringLiteral("btn editar endereco"),
                                 [] { Navigator::instance().popRoute(true); }),
        DialogAction::textButton(QStringLiteral("CONTINUAR"), QStringLiteral("btn continuar"),
                                 [] { Navigator::instance().popRoute(false); })};
    const RouteAnswer resposta = co_await DialogRoute::showCard(
        contexto, new DefaultDialog(DialogTexts::message(QStringLiteral("O endereço informado não pôde ser localizado com precisão.\n"
                                                                        "Deseja continuar mesmo assim ou editar o endereço do cliente?")),
                                    frame));
    co_return confirmedByRoute(resposta);
}

// The loading dialog's callback returns a task without a value, so the answer leaves through the
// shared bool instead. Both parameters are taken by value: the coroutine frame owns its copies and
// no longer needs the lambda that started it.
QCoro::Task<> geocodificar(std::shared_ptr<DeliveryPedidoController> pedidoController, VendaDto venda,
                          std::shared_ptr<bool> imprecisa) {
    QCoro::Task<bool> geocodificacao = pedidoController->localizacaoImprecisa(std::move(venda));
    *imprecisa = co_await std::move(geocodificacao);
}

}  // namespace
}  // namespace delivery_pedido_localizacao_imprecisa

// Geocodes the order's address behind a loading dialog, asks the operator only when the position
// is imprecise, and opens the customer editor only on "EDITAR". Nothing is caught here, so an
// exception from an awaited task goes on to whoever awaits this one.
QCoro::Task<> DeliveryPedidoAcoesWidget::validarGeolocalizacaoCliente(std::shared_ptr<VendaStore> pedido) {
    // The widget can be destroyed during any of the waits below; the guarded pointer turns null
    // then, and it is tested after a wait before `this` is used again.
    QPointer<DeliveryPedidoAcoesWidget> self(this);
    // A copy of its own keeps the controller alive across the waits, even if the widget and its
    // member are gone.
    const std::shared_ptr<DeliveryPedidoController> pedidoController = pedido_;
    // One snapshot serves both the check and the editor, so the address edited is the one that was
    // geocoded.
    const VendaDto venda = pedido->toDto();
    auto imprecisa = std::make_shared<bool>(false);
    std::function<QCoro::Task<>(LoadingDialogController&)> verificar = [pedidoController, venda, imprecisa](LoadingDialogController&) {
        return delivery_pedido_localizacao_imprecisa::geocodificar(pedidoController, venda, imprecisa);
    };
    // Still the next step's wait, as the operator sees it.
    const QString mensagem = QStringLiteral("Atualizando a ") + EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao).toLower() +
                             QStringLiteral("...");
    QCoro::Task<> espera = LoadingDialog::whileAwaiting(this, mensagem, std::move(verificar));
    co_await std::move(espera);
    // A precise position leaves the flag false and ends here without a question, as does a widget
    // closed meanwhile.
    if (!self || !*imprecisa) co_return;
    QCoro::Task<bool> pergunta = delivery_pedido_localizacao_imprecisa::editarEndereco(this);
    const bool editar = co_await std::move(pergunta);
    if (!self || !editar) co_return;
    QCoro::Task<> edicao = pedidoController->editarCliente(venda);
    co_await std::move(edicao);
}
