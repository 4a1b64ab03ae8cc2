#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_item_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// One product a count counted, its live lines merged as the count's summary merges them.
struct BalancoEstoqueProdutoContado {
    // The product's first line's creation time (a line added when the count was saved again is
    // dated by that save) and previous stock; the quantities of all its lines summed.
    QDateTime dataHoraCriado;
    double estoqueAnterior = 0;
    double qtdEstoque = 0;
    // Null texts and no cost for a product that can no longer be read.
    QString descricaoProduto;
    QString unidade;
    double precoCusto = 0;

    double quebraEstoque() const { return qtdEstoque - estoqueAnterior; }
};
Q_DECLARE_TYPEINFO(BalancoEstoqueProdutoContado, Q_RELOCATABLE_TYPE);

// The stock counts with their counted lines; a finished count can no longer change. The
// groups a count covers are kept in one column as a JSON list of {"id", "descricao"}. A
// count's columns are read under "balanco_estoque_<column>" where a row has that name, else
// under the column's own.
class BalancoEstoqueRepositoryLocal : public ParentTableRepositoryLocal<BalancoEstoqueDto> {
public:
    explicit BalancoEstoqueRepositoryLocal(
        std::shared_ptr<const BalancoEstoqueItemRepositoryLocal> itens = std::make_shared<BalancoEstoqueItemRepositoryLocal>(),
        std::shared_ptr<const ProdutoRepositoryLocal> produtos = std::make_shared<ProdutoRepositoryLocal>())
        : ParentTableRepositoryLocal({itens}), itens_(std::move(itens)), produtos_(std::move(produtos)) {}

    QString getTableName() const override { return QStringLiteral("balanco_estoque"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    BalancoEstoqueDto fromMap(const SqlRow& row) const override;
    // The group a picker hands over for "all groups" is never written: a count of all groups
    // keeps an empty list.
    ColumnMap toMap(const BalancoEstoqueDto& record) const override;
    // A count holds at least one line, a deleted one too.
    void validate(const BalancoEstoqueDto& balanco, bool validacaoTolerante) const override;
    // One statement reads a page of counts (newest first) with their lines (newest first) and
    // operators; the lines' products, deleted ones too, follow a few hundred ids to a read. The
    // caller's `where` sees the count as "balanco_estoque" and the line as
    // "balanco_estoque_item"; without `deleted` a count shows only with a live line or none.
    QList<BalancoEstoqueDto> getFull(const ReadOptions<BalancoEstoqueDto>& options = {}) const override;
    // The counts made in the period (either end may be open) in any of the statuses (any
    // status when none is given); with a product, only the counts that counted it, each with
    // only its lines of it. Dates compare as stored texts: the caller passes the first and the
    // last instant of the period.
    QList<BalancoEstoqueDto> filtrar(const QDateTime& inicio, const QDateTime& fim, const std::optional<ProdutoDto>& produto,
                                     const QList<EnumStatusBalancoEstoque>& status) const;

    // The same counts' products, each count's lines merged per product as
    // BalancoEstoqueStore::itensAgrupados merges them, in its order, the counts newest first:
    // what a report of a year of counts lists, read without a record per line.
    QList<BalancoEstoqueProdutoContado> filtrarAgrupados(const QDateTime& inicio, const QDateTime& fim,
                                                         const std::optional<ProdutoDto>& produto,
                                                         const QList<EnumStatusBalancoEstoque>& status) const;

private:
    std::shared_ptr<const BalancoEstoqueItemRepositoryLocal> itens_;
    std::shared_ptr<const ProdutoRepositoryLocal> produtos_;
};
