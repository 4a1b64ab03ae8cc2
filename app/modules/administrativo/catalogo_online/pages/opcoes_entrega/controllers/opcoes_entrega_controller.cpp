/*
 * Applies an edit to the page's copy, then marks the page changed before changed() redraws the
 * boxes. A fee edit without delivery stops before all three steps.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_entrega/controllers/opcoes_entrega_controller.h"

void OpcoesEntregaController::changeOpcaoEntrega(EnumOpcaoEntrega opcao, bool valor) {
    config().changeOpcaoEntrega(opcao, valor);
    setChanged();
    emit changed();
}

void OpcoesEntregaController::setMostrarTaxasDelivery(bool valor) {
    if (!taxasHabilitadas()) return;
    config().setMostrarTaxasDelivery(valor);
    setChanged();
    emit changed();
}
