#pragma once

#include <QCoroTask>
#include <functional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class AppController;
class QWidget;

// "Excluir negociação?": the question (the PIX refund one when a payment has a digital-account
// charge), the notes "O valor pago com Pix não será estornado." (without such a charge) and
// "O valor da Ordem de Pagamento deve ser estornado manualmente." (with a finished or imported
// payment order), "CANCELAR" and "EXCLUIR" (key "BtnConfirmarExclusaoNegociacao", Enter).
// "EXCLUIR" answers true for an operator who may cancel sales, else after a supervisor's
// authorisation, false when it is refused; another failure of the check is shown and the
// dialog stays. Closed otherwise, false.
class ConfirmarExclusaoNegociacaoDialog {
public:
    static QCoro::Task<bool> show(QWidget* context, VendaDto venda, AppController* app);
    // The same for a delivery order: "Excluir Pedido?" (key "BtnConfirmarExclusaoPedido"), its
    // question the online-payment one when `pagamentoOnline`.
    // `verificaOperadorPodeCancelar` fails with OperadorNaoPodeCancelarException for an operator
    // who may not cancel sales.
    static QCoro::Task<bool> showPedidoDelivery(QWidget* context, bool pagamentoOnline, VendaDto venda,
                                                std::function<void()> verificaOperadorPodeCancelar);

private:
    struct Textos {
        QString titulo;
        QString perguntaComEstorno;
        QString pergunta;
        QString chave;
        QString chaveBotao;
    };
    // `notaPix` adds "O valor pago com Pix não será estornado.".
    static QCoro::Task<bool> mostrar(QWidget* context, bool comEstorno, bool notaPix, VendaDto venda,
                                     std::function<void()> verificaOperadorPodeCancelar, Textos textos);
};
