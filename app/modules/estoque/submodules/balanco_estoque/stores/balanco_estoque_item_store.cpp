/*
 * Holds one counted line and turns it back into a record or a deep copy. The deleted flag is
 * derived from the base fields on construction, and from then on deletar keeps the flag and the
 * deletion time together.
 */
#include "app/modules/estoque/submodules/balanco_estoque/stores/balanco_estoque_item_store.h"

BalancoEstoqueItemStore::BalancoEstoqueItemStore(BaseStoreFields base, QString idBalancoEstoque,
                                                 std::shared_ptr<ProdutoStore> produto, double qtdEstoque,
                                                 double estoqueAnterior)
    : base_(std::move(base)),
      idBalancoEstoque_(std::move(idBalancoEstoque)),
      produto_(std::move(produto)),
      qtdEstoque_(qtdEstoque),
      estoqueAnterior_(estoqueAnterior),
      deleted_(base_.isDeleted()) {}

void BalancoEstoqueItemStore::setQtdEstoque(double quantidade) {
    action([&] { set(qtdEstoque_, quantidade); });
}

void BalancoEstoqueItemStore::deletar() {
    action([&] {
        set(deleted_, true);
        if (!base_.isDeleted()) {
            // The time is written straight into base_ instead of through set, hence the explicit
            // notify.
            base_.dataHoraDeletado = BaseDtoTime::now();
            notify();
        }
    });
}

void BalancoEstoqueItemStore::marcarGravado(const QDateTime& dataHoraCriado) {
    action([&] {
        // A line already dated leaves before notify, so saving the count again keeps its first
        // date.
        if (!base_.dataHoraCriado.isNull()) return;
        base_.dataHoraCriado = dataHoraCriado;
        notify();
    });
}

BalancoEstoqueItemDto BalancoEstoqueItemStore::toDto() const {
    BalancoEstoqueItemDto item;
    item.base = base_.toBaseDtoFields();
    item.idBalancoEstoque = idBalancoEstoque_;
    item.produto = produto_ ? produto_->toDto() : ProdutoDto::novo();
    item.qtdEstoque = qtdEstoque_;
    item.estoqueAnterior = estoqueAnterior_;
    return item;
}

std::unique_ptr<BalancoEstoqueItemStore> BalancoEstoqueItemStore::clone() const {
    std::shared_ptr<ProdutoStore> produto = produto_ ? std::shared_ptr<ProdutoStore>(produto_->clone()) : nullptr;
    // The deleted flag is not passed on: the constructor derives it again from the cloned base
    // fields.
    return std::make_unique<BalancoEstoqueItemStore>(base_.clone(), idBalancoEstoque_, std::move(produto), qtdEstoque_,
                                                     estoqueAnterior_);
}
