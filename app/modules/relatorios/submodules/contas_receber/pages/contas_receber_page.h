#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/contas_receber/controllers/contas_receber_controller.h"

class AppController;
class CardTotalizadoresWidget;
class ClienteBuscaWidgetController;
class ContasReceberModel;
class DispositivoBuscaWidgetController;
class DispositivoClienteService;
class ExportarButtonWidget;
class FiltroOpcoesChipController;
class FiltroOrdenacaoController;
class FiltroPeriodoController;
class ListagemFiltradaWidget;
class QStackedWidget;

// The receivables report "Contas a receber": the filter panel (period, period kind, customer,
// device, situation and ordering) beside the list on a wide screen, as a drawer on a narrow
// one; the card of what is still due and what was received, scrolling sideways when it does not
// fit, and the export button under the list. Nothing is read until "Filtrar", unless the
// dashboard opened it: then every open instalment is listed at once, by customer.
class ContasReceberPage : public QWidget {
    Q_OBJECT
public:
    ContasReceberPage(std::shared_ptr<ContasReceberController> controller, AppController* app,
                      std::shared_ptr<DispositivoClienteService> dispositivos, QWidget* parent = nullptr);

    ContasReceberController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros();
    QWidget* totais();
    ContasReceberController::Filtros filtrosNaTela() const;
    QCoro::Task<> iniciar();
    QCoro::Task<> filtrar(ContasReceberController::Filtros filtros);
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<ContasReceberController> controller_;
    AppController* app_;
    std::shared_ptr<DispositivoClienteService> dispositivos_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    FiltroOpcoesChipController* tipoPeriodo_ = nullptr;
    ClienteBuscaWidgetController* clienteBusca_ = nullptr;
    DispositivoBuscaWidgetController* dispositivoBusca_ = nullptr;
    FiltroOpcoesChipController* situacao_ = nullptr;
    FiltroOrdenacaoController* ordenacao_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    CardTotalizadoresWidget* totais_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    ContasReceberModel* model_ = nullptr;
};
