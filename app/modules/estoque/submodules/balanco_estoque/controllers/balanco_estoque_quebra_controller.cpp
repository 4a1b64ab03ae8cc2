#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_quebra_controller.h"

void BalancoEstoqueQuebraController::load(const BalancoEstoqueStore& balanco) {
    linhas_ = balanco.itensAgrupados();
    emit changed();
}
