#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"

class DialogRoute;
class LoadingDialogController;
class QWidget;

// Charges one payment of a sale on a POS app linked to this counter, through the payment hub:
// picks the app, asks for instalments when needed, keeps the operator informed while the POS
// does not answer, and checks that the transaction that comes back is this counter's and this
// payment's.
class PdvPagamentoIntegradoTransacao {
public:
    struct Resultado {
        PagamentoIntegradoPOSDto pos;
        TransacaoHubDto transacao;
    };

    struct Parcelamento {
        std::optional<EnumTipoParcelamentoPos> tipoParcelamento;
        int numeroParcelas = 1;
    };

    // The choices the charge asks the operator for, each none when the dialog closed without
    // one: the app among several ("Pagamento Integrado", the payment, "Forma de pagamento k/n")
    // and, for a credit card outside the kiosk, the instalments (position, count).
    struct Escolhas {
        std::function<QCoro::Task<std::optional<PagamentoIntegradoPOSDto>>(
            QWidget*, QList<PagamentoIntegradoPOSDto>, QString titulo, VendaFormaPagamentoDto, QString identificacao)>
            aplicativoPos;
        std::function<QCoro::Task<std::optional<Parcelamento>>(QWidget*, int posicao, int quantidade)> parcelamento;
    };

    struct Argumentos {
        std::function<QCoro::Task<void>(QString mensagem, QString titulo)> aviso;
        QWidget* context = nullptr;
        VendaFormaPagamentoDto pagamento;
        int posicao = 1;
        int quantidade = 1;
        LoadingDialogController* loading = nullptr;
        QList<PagamentoIntegradoPOSDto> aplicativos;
        EnumTipoVenda tipoVenda = EnumTipoVenda::negociacao;
    };

    // Throws OperationCanceledException when the operator gives up a choice (nothing is sent),
    // the hub's failures as they come, "Transação recebida diferente da transação esperada."
    // for a transaction of another counter or another payment, and the refusal of one for
    // another amount or cancelled (TransacaoHubDto::recusaComoConfirmacaoDe), which is logged.
    static QCoro::Task<Resultado> cobrar(IPagamentoHub& hub, Escolhas escolhas, Argumentos argumentos);

    // "O pagamento está demorando para responder. Deseja continuar aguardando?": "SIM" (key
    // "btn_confirmar") true, "CANCELAR" ("btn_cancelar") false; a tap outside does not close
    // it, and closed without an answer it counts as true. `aberto` points at it while it shows.
    static QCoro::Task<bool> mostrarDialogTimeout(QWidget* context,
                                                  std::shared_ptr<QPointer<DialogRoute>> aberto = nullptr);

private:
    // One charge's waiting question: the dialog while it shows and the task that asks it.
    struct Espera {
        QWidget* context = nullptr;
        std::shared_ptr<QPointer<DialogRoute>> aberto = std::make_shared<QPointer<DialogRoute>>();
        std::optional<QCoro::Task<bool>> pergunta;
    };
    static QCoro::Task<bool> perguntarSeContinua(std::shared_ptr<Espera> espera);
};
