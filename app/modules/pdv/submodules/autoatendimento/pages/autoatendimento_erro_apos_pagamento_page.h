#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <exception>

class PdvController;

// The kiosk after a charge was taken and the sale could not be finished: "TENTAR NOVAMENTE"
// finishes it again (the charge is not taken twice) and leads to the order-done page;
// "ESTORNAR PAGAMENTO", once staff authorised it, refunds the charge and returns to the start.
// Nothing else leaves it: a charged sale is never dropped by the back key.
class AutoatendimentoErroAposPagamentoPage : public QWidget {
    Q_OBJECT
public:
    explicit AutoatendimentoErroAposPagamentoPage(PdvController& pdv, QWidget* parent = nullptr);

    bool ocioso() const { return ocioso_; }

private:
    void tentarNovamente();
    void estornarPagamento();
    // A refund receipt that could not be printed: true prints it again.
    QCoro::Task<bool> erroImpressao(std::exception_ptr erro);

    QPointer<PdvController> pdv_;
    bool ocioso_ = true;
};
