#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/relatorios/components/pagina_relatorio_linhas.h"
#include "app/modules/relatorios/submodules/deliveries_finalizados/controllers/deliveries_finalizados_controller.h"

class ClienteBuscaWidgetController;
class EntregadorBuscaWidgetController;
class FiltroPeriodoController;

// The finished-deliveries report "Deliveries finalizados": the filter panel (period, today at
// first; customer; driver) beside the list on a wide screen, as a drawer on a narrow one that
// opens by itself; the count and total card and the export button under the list. Nothing is
// read until "Filtrar".
class DeliveriesFinalizadosPage : public PaginaRelatorioLinhas {
    Q_OBJECT
public:
    explicit DeliveriesFinalizadosPage(std::shared_ptr<DeliveriesFinalizadosController> controller, QWidget* parent = nullptr);

    DeliveriesFinalizadosController& controller() const { return *controller_; }

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    void atualizar() override;

    std::shared_ptr<DeliveriesFinalizadosController> controller_;
    FiltroPeriodoController* periodo_ = nullptr;
    ClienteBuscaWidgetController* cliente_ = nullptr;
    EntregadorBuscaWidgetController* entregador_ = nullptr;
};
