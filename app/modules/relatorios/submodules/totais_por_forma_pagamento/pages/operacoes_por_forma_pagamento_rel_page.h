#pragma once

#include <QCoroTask>
#include <QVariantMap>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/controllers/operacoes_por_forma_pagamento_rel_controller.h"

class ExportarButtonWidget;
class ListagemFiltradaWidget;

// The operations of one payment method, titled with the method: each line's time, description
// and value (red when money left the drawer), their total, and the PDF and CSV naming the
// period and device of the filtering that listed them. The list is the one handed over; this
// page reads nothing.
class OperacoesPorFormaPagamentoRelPage : public QWidget {
    Q_OBJECT
public:
    OperacoesPorFormaPagamentoRelPage(std::shared_ptr<OperacoesPorFormaPagamentoRelController> controller,
                                      TotalPorFormaPagamentoRelDto totalPorFormaPagamento, QDateTime dataHoraInicial,
                                      QDateTime dataHoraFinal, QString dispositivo, QWidget* parent = nullptr);

    // The page of the route's arguments: "totalPorFormaPagamento" (the group, required) and the
    // optional "dataHoraInicial", "dataHoraFinal" and "dispositivo".
    static OperacoesPorFormaPagamentoRelPage* daRota(std::shared_ptr<OperacoesPorFormaPagamentoRelController> controller,
                                                     const QVariantMap& argumentos);

    OperacoesPorFormaPagamentoRelController& controller() const { return *controller_; }

private:
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<OperacoesPorFormaPagamentoRelController> controller_;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
};
