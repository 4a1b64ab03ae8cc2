#pragma once

#include <memory>

#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_item_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/i_devolucao_fornecedor_repository_local.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"

// The returns of goods to suppliers, with their return and reimbursement NF-e and their lines.
// A return's columns are read under "devolucao_fornecedor_<column>" where a row has that name,
// else under the column's own.
class DevolucaoFornecedorRepositoryLocal : public IDevolucaoFornecedorRepositoryLocal {
public:
    explicit DevolucaoFornecedorRepositoryLocal(
        std::shared_ptr<const DevolucaoFornecedorItemRepositoryLocal> itens = std::make_shared<DevolucaoFornecedorItemRepositoryLocal>(),
        std::shared_ptr<const FornecedorRepositoryLocal> fornecedores = std::make_shared<FornecedorRepositoryLocal>(),
        std::shared_ptr<const ProdutoRepositoryLocal> produtos = std::make_shared<ProdutoRepositoryLocal>())
        : IDevolucaoFornecedorRepositoryLocal({itens}),
          itens_(std::move(itens)),
          fornecedores_(std::move(fornecedores)),
          produtos_(std::move(produtos)) {}

    QString getTableName() const override { return QStringLiteral("devolucao_fornecedor"); }
    void create(Batch& batch) const override;
    DevolucaoFornecedorDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const DevolucaoFornecedorDto& record) const override;
    // A live return names its supplier and keeps at least one live line; a deleted one is not
    // checked.
    void validate(const DevolucaoFornecedorDto& devolucao, bool validacaoTolerante) const override;
    // One statement reads a page of returns (newest first) with their lines (oldest first) and
    // operators; the suppliers and products of the whole page follow a few hundred ids to a
    // read. A line's deletion is a condition of its join and a deleted NF-e row only unlinks its
    // document: a return whose lines were all removed reads without lines, one whose NF-e row
    // was deleted without that NF-e.
    // The caller's `where` sees the return as "devolucao_fornecedor" and the line as
    // "devolucao_fornecedor_item"; its arguments follow the id's.
    QList<DevolucaoFornecedorDto> getFull(const ReadOptions<DevolucaoFornecedorDto>& options = {}) const override;
    // The number and series look at the stored NF-e rows of either document.
    QList<DevolucaoFornecedorSimpleDto> getDevolucoesSimple(const FiltroDevolucoesFornecedor& filtro) const override;
    DevolucaoFornecedorSimpleDto devolucaoFornecedorSimpleDtoFromMap(const SqlRow& row) const;
    QHash<QString, QuantidadesDevolvidas> quantidadesDevolvidas(const QString& idDevolucao,
                                                                const QStringList& idsEntradaItem) const override;

private:
    std::shared_ptr<const DevolucaoFornecedorItemRepositoryLocal> itens_;
    std::shared_ptr<const FornecedorRepositoryLocal> fornecedores_;
    std::shared_ptr<const ProdutoRepositoryLocal> produtos_;
};
