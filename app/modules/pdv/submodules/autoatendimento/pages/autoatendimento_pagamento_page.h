#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include "app/modules/pdv/submodules/autoatendimento/controllers/autoatendimento_pagamento_controller.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

class AutoatendimentoPaginaWidget;
class PdvController;

// The kiosk's payment: "CARTÃO" and "PIX" as its settings allow, and the sale's total. A
// choice pays the whole sale and finishes it; finished, the order-done page follows; failed
// with a charge taken, the error page takes this page's place; otherwise the customer chooses
// again. A second tap while one runs does nothing. Back clears the document for the note.
class AutoatendimentoPagamentoPage : public QWidget {
    Q_OBJECT
public:
    explicit AutoatendimentoPagamentoPage(PdvController& pdv, QWidget* parent = nullptr);

    AutoatendimentoPagamentoController& controller() { return controller_; }
    bool ocioso() const { return ocioso_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void montar();
    void cartao();
    void pix();
    QCoro::Task<> finalizarVenda(EnumFormaPagamento forma);
    void voltar();

    QPointer<PdvController> pdv_;
    AutoatendimentoPagamentoController controller_;
    AutoatendimentoPaginaWidget* pagina_;
    QWidget* conteudo_ = nullptr;
    bool ocioso_ = true;
    bool carregado_ = false;
};
