#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/controllers/totais_por_forma_pagamento_rel_controller.h"
#include "app/shared/router/route_result.h"

class AppController;
class DispositivoBuscaWidgetController;
class DispositivoClienteService;
class FiltroPeriodoController;
class ListagemFiltradaWidget;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

// "Totais por forma de pagamento": the filter panel (period, device) beside the groups on a
// wide screen, as a drawer on a narrow one; one row per payment method with its breakdown, the
// grand total and the PDF of the totals. Nothing is read until "Filtrar". A row that has
// movements opens its method's operations.
class TotaisPorFormaPagamentoRelPage : public QWidget {
    Q_OBJECT
public:
    // Opens a route on top; the module router when not given.
    using AbrirRota = std::function<RouteResult(const QString&, const QVariantMap&)>;

    TotaisPorFormaPagamentoRelPage(std::shared_ptr<TotaisPorFormaPagamentoRelController> controller, AppController* app,
                                   std::shared_ptr<DispositivoClienteService> dispositivos, AbrirRota abrirRota = {},
                                   QWidget* parent = nullptr);

    TotaisPorFormaPagamentoRelController& controller() const { return *controller_; }
    FiltroPeriodoController* periodo() const { return periodo_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> filtrar();
    QCoro::Task<> exportarParaPdf();
    void atualizar();

    std::shared_ptr<TotaisPorFormaPagamentoRelController> controller_;
    AppController* app_;
    std::shared_ptr<DispositivoClienteService> dispositivos_;
    AbrirRota abrirRota_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    DispositivoBuscaWidgetController* dispositivoBusca_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    QVBoxLayout* linhas_ = nullptr;
    QToolButton* pdf_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
};
