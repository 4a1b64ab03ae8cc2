#pragma once

#include <QStringList>
#include <functional>

#include "app/modules/produto/submodules/prod_composicao/dtos/prod_composicao_item_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The flavours of the multi-flavour products. The flavour products themselves come from the
// product repository's reads, which the bindings hand in.
class ProdComposicaoItemRepositoryLocal : public SingleTableRepositoryLocal<ProdComposicaoItemDto> {
public:
    // The live products of the given ids, in any order.
    using ProdutosPorIds = std::function<QList<ProdutoDto>(const QStringList& ids)>;

    explicit ProdComposicaoItemRepositoryLocal(ProdutosPorIds produtosPorIds = {});

    QString getTableName() const override { return QStringLiteral("prod_composicao_item"); }
    void create(Batch& batch) const override;
    static void createTriggers(Batch& batch);

    // The flavour product holds only its id.
    ProdComposicaoItemDto fromMap(const SqlRow& row) const override;
    // Refuses an item without flavour product.
    ColumnMap toMap(const ProdComposicaoItemDto& record) const override;

    // The live flavours of a composite product whose product is live, by the product's
    // description without diacritics and case.
    QList<ProdComposicaoItemDto> getByProdutoComposicao(const QString& idProdutoComposto) const;
    // Every row, deleted ones included, where the product is a flavour; the product is
    // absent where it is deleted or missing.
    QList<ProdComposicaoItemDto> getByProdutoItemComposicao(const QString& idProduto) const;

    // Stores each item's marketplace id, in order; the last-change time stays.
    void updateIdIFood(const QList<ProdComposicaoItemDto>& itens) const;
    // Clears the marketplace id of the listed rows, of every row without a list.
    void removerTodosIdIFood(const std::optional<QStringList>& ids = std::nullopt) const;

private:
    QList<ProdutoDto> produtos(const QStringList& ids) const;

    ProdutosPorIds produtosPorIds_;
};
