#pragma once

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/evolucao_vendas/controllers/evolucao_vendas_controller.h"

class AppController;
class ChartWidget;
class DispositivoBuscaWidgetController;
class DispositivoClienteService;
class FiltroIntervaloDataHoraController;
class FiltroPeriodoController;
class ListagemFiltradaWidget;
class OperadorBuscaWidgetController;
class PaginasDeslizantes;
class ProdGrupoService;
class ProdutoBuscaWidgetController;
class QLabel;
class QPushButton;
class QStackedWidget;

// "Evolução de vendas": the filter panel (period, today at first; a recurring interval; group
// and subgroup; operator; device) beside the charts while the window is wider than high, as a
// drawer that opens by itself otherwise; the note on returns, a tab per grouping over its bar
// chart, each chart showing its own progress while its grouping loads, and the total of the
// hours. Nothing is read until "Filtrar".
class EvolucaoVendasPage : public QWidget {
    Q_OBJECT
public:
    EvolucaoVendasPage(std::shared_ptr<EvolucaoVendasController> controller, AppController* app,
                       std::shared_ptr<ProdGrupoService> grupos, std::shared_ptr<DispositivoClienteService> dispositivos,
                       QWidget* parent = nullptr);

    EvolucaoVendasController& controller() const { return *controller_; }
    ChartWidget* grafico(int agrupador) const { return graficos_.at(agrupador); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros(std::shared_ptr<ProdGrupoService> grupos, std::shared_ptr<DispositivoClienteService> dispositivos);
    QWidget* corpo();
    QCoro::Task<> filtrar();
    void atualizar();

    std::shared_ptr<EvolucaoVendasController> controller_;
    AppController* app_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    FiltroIntervaloDataHoraController* intervalo_ = nullptr;
    ProdutoBuscaWidgetController* produto_ = nullptr;
    OperadorBuscaWidgetController* operador_ = nullptr;
    DispositivoBuscaWidgetController* dispositivo_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    QList<QPushButton*> abas_;
    PaginasDeslizantes* paginas_ = nullptr;
    // Each grouping's page: its progress, then its chart.
    QList<QStackedWidget*> estados_;
    QList<ChartWidget*> graficos_;
    QLabel* total_ = nullptr;
};
