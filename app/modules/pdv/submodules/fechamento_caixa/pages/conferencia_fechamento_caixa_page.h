#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/pdv/submodules/fechamento_caixa/controllers/conferencia_fechamento_caixa_controller.h"

// The check of one payment method of a session ("Conferência de Caixa"): its movement lines in
// time order, printed on the receipt printer or shared as a PDF report.
class ConferenciaFechamentoCaixaPage : public QWidget {
    Q_OBJECT
public:
    ConferenciaFechamentoCaixaPage(std::shared_ptr<ConferenciaFechamentoCaixaController> controller,
                                   const FechamentoCaixaDto& fechamento, EnumFormaPagamento formaPagamento,
                                   const QString& nomeDispositivo, QWidget* parent = nullptr);

    ConferenciaFechamentoCaixaController& controller() const { return *controller_; }
    QCoro::Task<> imprimir();
    QCoro::Task<> compartilhar();

private:
    std::shared_ptr<ConferenciaFechamentoCaixaController> controller_;
};
