#pragma once

#include <memory>

#include "app/modules/estoque/submodules/balanco_estoque/dtos/balanco_estoque_dto.h"
#include "app/modules/produto/stores/produto_store.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// One counted line of a count being edited. A line is only ever marked deleted, never brought
// back: saving the count soft-deletes it.
class BalancoEstoqueItemStore : public ObservableStore {
    Q_OBJECT

public:
    // A line whose base fields carry a deletion time is marked deleted at once.
    BalancoEstoqueItemStore(BaseStoreFields base, QString idBalancoEstoque, std::shared_ptr<ProdutoStore> produto,
                            double qtdEstoque, double estoqueAnterior);

    const BaseStoreFields& base() const { return base_; }
    const QString& idBalancoEstoque() const { return idBalancoEstoque_; }
    const std::shared_ptr<ProdutoStore>& produto() const { return produto_; }
    double qtdEstoque() const { return qtdEstoque_; }
    double estoqueAnterior() const { return estoqueAnterior_; }
    bool isDeleted() const { return deleted_; }
    // Negative when fewer were counted than the system held.
    double quebraEstoque() const { return qtdEstoque_ - estoqueAnterior_; }

    // A negative quantity is refused only when the count is saved.
    void setQtdEstoque(double quantidade);
    // Marks the line deleted; a first deletion time is kept.
    void deletar();
    // A line never stored takes the count's creation time once the count is stored.
    void marcarGravado(const QDateTime& dataHoraCriado);

    BalancoEstoqueItemDto toDto() const;
    // Copies the product's model too.
    std::unique_ptr<BalancoEstoqueItemStore> clone() const;

private:
    BaseStoreFields base_;
    QString idBalancoEstoque_;
    std::shared_ptr<ProdutoStore> produto_;
    double qtdEstoque_;
    double estoqueAnterior_;
    bool deleted_ = false;
};
