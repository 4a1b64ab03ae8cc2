#pragma once

#include <optional>

#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/dtos/produto_fornecedor_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// How a supplier's product code and invoice unit map to a product of the catalogue; a
// product's links go when the product is deleted.
class ProdutoFornecedorRepositoryLocal : public SingleTableRepositoryLocal<ProdutoFornecedorDto> {
public:
    QString getTableName() const override { return QStringLiteral("produto_fornecedor"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    ProdutoFornecedorDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdutoFornecedorDto& record) const override;

    // The newest live link of that supplier, product and invoice unit, the unit compared as
    // written; none when there is none.
    std::optional<ProdutoFornecedorDto> getProdutoFornecedor(const QString& cpfCnpjFornecedor, const QString& idProduto,
                                                             const QString& unidadeNota) const;
    // Every live link of the supplier, in table order.
    QList<ProdutoFornecedorDto> getByCnpjFornecedor(const QString& cpfCnpjFornecedor) const;
    // The link an invoice line in that unit uses for the product: the first of `links` to the
    // product whose unit matches in any letter case, suppliers writing "UN" and "un" alike. The
    // one rule for a line's link, whether the line is tied automatically or by hand.
    static std::optional<ProdutoFornecedorDto> vinculoDaLinha(const QList<ProdutoFornecedorDto>& links, const QString& idProduto,
                                                              const QString& unidadeNota);
    // That link among the supplier's live links; none when there is none.
    std::optional<ProdutoFornecedorDto> getVinculoDaLinha(const QString& cpfCnpjFornecedor, const QString& idProduto,
                                                          const QString& unidadeNota) const {
        return vinculoDaLinha(getByCnpjFornecedor(cpfCnpjFornecedor), idProduto, unidadeNota);
    }
};
