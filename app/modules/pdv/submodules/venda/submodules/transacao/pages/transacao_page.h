#pragma once

#include <QCoroTask>
#include <QVariantMap>
#include <QWidget>
#include <memory>

#include "app/modules/pdv/submodules/venda/submodules/transacao/controllers/transacao_controller.h"
#include "app/shared/extensions/async_result.h"

class AppController;
class QLabel;
class QVariantAnimation;

// "Pagamento": charges one payment on this device's own card terminal as soon as it opens,
// keeps the screen awake meanwhile, offers a new attempt after a failure and closes with true
// when the payment went through, false otherwise. The back key only asks whether to abort.
// Arguments: "pagamento" (the payment's store, filled in place), "info_forma_pagamento",
// "tipo_parcelamento" (the type's value, optional), "numero_parcelas",
// "id_transacao_pendente" and "tipo_venda" (the kind's value).
class TransacaoPage : public QWidget {
    Q_OBJECT
public:
    TransacaoPage(std::shared_ptr<TransacaoController> controller, AppController& app, const QVariantMap& argumentos,
                  QWidget* parent = nullptr);
    ~TransacaoPage() override;

    TransacaoController& controller() const { return *controller_; }

private:
    QCoro::Task<> iniciar();
    QCoro::Task<> perguntarAbortar();
    QCoro::Task<> falhaImpressao(TransacaoPOS transacao, std::exception_ptr erro);
    static QCoro::Task<> restaurar(std::shared_ptr<TransacaoController> controller);
    // Puts the terminal back and closes with `resultado`.
    QCoro::Task<> encerrar(bool resultado);
    void refresh();

    std::shared_ptr<TransacaoController> controller_;
    AppController& app_;
    std::shared_ptr<VendaFormaPagamentoStore> pagamento_;
    EnumTipoVenda tipoVenda_;
    IPOS::Cobranca cobranca_;
    bool wakelockAntes_ = false;
    bool resultado_ = false;
    // The print-failure dialog of the merchant's copy, while it is being settled.
    std::optional<AsyncResult<bool>> impressaoPendente_;
    QWidget* cartao_;
    QLabel* status_;
    QVariantAnimation* brilho_;
};
