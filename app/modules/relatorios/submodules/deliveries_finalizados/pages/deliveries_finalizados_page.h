#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/deliveries_finalizados/controllers/deliveries_finalizados_controller.h"

class ClienteBuscaWidgetController;
class EntregadorBuscaWidgetController;
class ExportarButtonWidget;
class FiltroPeriodoController;
class LinhasRelatorioModel;
class ListagemFiltradaWidget;
class QStackedWidget;

// The finished-deliveries report "Deliveries finalizados": the filter panel (period, today at
// first; customer; driver) beside the list on a wide screen, as a drawer on a narrow one that
// opens by itself; the count and total card and the export button under the list. Nothing is
// read until "Filtrar".
class DeliveriesFinalizadosPage : public QWidget {
    Q_OBJECT
public:
    explicit DeliveriesFinalizadosPage(std::shared_ptr<DeliveriesFinalizadosController> controller, QWidget* parent = nullptr);

    DeliveriesFinalizadosController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<DeliveriesFinalizadosController> controller_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    ClienteBuscaWidgetController* cliente_ = nullptr;
    EntregadorBuscaWidgetController* entregador_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};
