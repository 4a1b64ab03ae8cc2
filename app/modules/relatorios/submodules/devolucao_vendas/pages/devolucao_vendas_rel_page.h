#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/devolucao_vendas/controllers/devolucao_vendas_rel_controller.h"

class ClienteBuscaWidgetController;
class ExportarButtonWidget;
class FiltroOpcoesChipController;
class FiltroPeriodoController;
class ListagemFiltradaWidget;
class QStackedWidget;
class VendasRelModel;

// The sale-returns report "Devoluções de Vendas": the filter panel (period, today at first;
// customer; situation, "Ativa" at first) beside the list on a wide screen, as a drawer on a
// narrow one that opens by itself; the count and returned total card and the export button
// under the list. Nothing is read until "Filtrar".
class DevolucaoVendasRelPage : public QWidget {
    Q_OBJECT
public:
    explicit DevolucaoVendasRelPage(std::shared_ptr<DevolucaoVendasRelController> controller, QWidget* parent = nullptr);

    DevolucaoVendasRelController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<DevolucaoVendasRelController> controller_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    ClienteBuscaWidgetController* cliente_ = nullptr;
    FiltroOpcoesChipController* situacao_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    VendasRelModel* model_ = nullptr;
};
