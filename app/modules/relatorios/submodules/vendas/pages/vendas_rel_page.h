#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/relatorios/submodules/vendas/controllers/vendas_rel_controller.h"

class AppController;
class ClienteBuscaWidgetController;
class DispositivoBuscaWidgetController;
class DispositivoClienteService;
class ExportarButtonWidget;
class FiltroOpcoesChipController;
class FiltroPeriodoController;
class ListagemFiltradaWidget;
class OperadorBuscaWidgetController;
class QStackedWidget;
class VendasRelModel;

// The sales report "Vendas": the filter panel (period, customer, operator, device, kind of sale
// and situation) beside the list on a wide screen, as a drawer on a narrow one; the count and
// total card and the export button under the list. Nothing is read until "Filtrar", unless a
// dashboard shortcut opened it: then it filters at once with the period preset it was given.
class VendasRelPage : public QWidget {
    Q_OBJECT
public:
    // `filtroPeriodo`: the period preset to start with (0 today … 5 one year); none for today
    // with the panel opened.
    VendasRelPage(std::shared_ptr<VendasRelController> controller, AppController* app,
                  std::shared_ptr<DispositivoClienteService> dispositivos, std::optional<int> filtroPeriodo,
                  QWidget* parent = nullptr);

    VendasRelController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros();
    VendasRelController::Filtros filtrosNaTela() const;
    QCoro::Task<> iniciar();
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<VendasRelController> controller_;
    AppController* app_;
    std::shared_ptr<DispositivoClienteService> dispositivos_;
    std::optional<int> filtroPeriodo_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    ClienteBuscaWidgetController* clienteBusca_ = nullptr;
    OperadorBuscaWidgetController* operadorBusca_ = nullptr;
    DispositivoBuscaWidgetController* dispositivoBusca_ = nullptr;
    FiltroOpcoesChipController* tipoVenda_ = nullptr;
    FiltroOpcoesChipController* situacao_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    VendasRelModel* model_ = nullptr;
};
