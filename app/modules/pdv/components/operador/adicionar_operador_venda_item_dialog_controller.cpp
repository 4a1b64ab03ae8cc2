/*
 * Fetching and storing are separate steps: the fetch returns a list and leaves the store as it is,
 * while the setter replaces the held list and notifies observers.
 */
#include "app/modules/pdv/components/operador/adicionar_operador_venda_item_dialog_controller.h"

#include "app/modules/administrativo/operadores/services/operador_service.h"

AdicionarOperadorVendaItemDialogController::AdicionarOperadorVendaItemDialogController(
    std::shared_ptr<IOperadorService> operadorService, QObject* parent)
    : ObservableStore(parent), operadorService_(std::move(operadorService)) {}

QList<OperadorDto> AdicionarOperadorVendaItemDialogController::buscarOperadoresParaVenda() const {
    // Without a service the result is an empty list, not a failure.
    return operadorService_ ? operadorService_->buscarOperadoresParaVenda() : QList<OperadorDto>();
}

void AdicionarOperadorVendaItemDialogController::setOperadores(QList<OperadorDto> operadores) {
    operadores_ = std::move(operadores);
    notify();
}
