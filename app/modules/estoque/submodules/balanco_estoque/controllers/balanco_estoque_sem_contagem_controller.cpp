/*
 * Keeps the list of products still to be counted: `load` fills it from the service using the
 * groups and counted ids of the count's controller, and the other methods shorten or empty it,
 * each change being announced.
 */
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_sem_contagem_controller.h"

#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_cadastro_controller.h"

BalancoEstoqueSemContagemController::BalancoEstoqueSemContagemController(std::shared_ptr<BalancoEstoqueService> service,
                                                                         QObject* parent)
    : QObject(parent), service_(std::move(service)) {}

void BalancoEstoqueSemContagemController::load(const BalancoEstoqueCadastroController& cadastro) {
    produtos_.clear();
    emit changed();
    produtos_ = service_->buscarProdutosSemContagem(cadastro.idsGrupos(), cadastro.idsProdutosContados());
    emit changed();
}

void BalancoEstoqueSemContagemController::remover(const QString& idProduto) {
    // A product without a base record matches no id and stays.
    produtos_.removeIf([&](const ProdutoDto& p) { return p.base && p.base->id == idProduto; });
    emit changed();
}

void BalancoEstoqueSemContagemController::limpar() {
    produtos_.clear();
    emit changed();
}
