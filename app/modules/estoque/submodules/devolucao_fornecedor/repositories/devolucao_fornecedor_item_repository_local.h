#pragma once

#include <QStringList>

#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The product lines of a return to a supplier; their triggers take the goods out of stock. A
// line's columns are read under "devolucao_fornecedor_item_<column>" where a row has that name,
// else under the column's own, so one reader serves plain rows and the returns' joined read.
class DevolucaoFornecedorItemRepositoryLocal
    : public ChildTableRepositoryLocal<DevolucaoFornecedorItemDto, DevolucaoFornecedorDto> {
public:
    using ChildTableRepositoryLocal::getItens;
    QString getTableName() const override { return QStringLiteral("devolucao_fornecedor_item"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    QList<DevolucaoFornecedorItemDto>& getItens(DevolucaoFornecedorDto& devolucao) const override { return devolucao.itens; }
    DevolucaoFornecedorItemDto fromMap(const SqlRow& row) const override;
    DevolucaoFornecedorItemDto fromCursor(const SqlRowCursor& row) const override;
    ColumnMap toMap(const DevolucaoFornecedorItemDto& record) const override;
    void validate(const DevolucaoFornecedorItemDto& item, bool validacaoTolerante) const override;
    // Refuses a line tied to an invoice's line that returns more than that invoice brought: its
    // returned share would pass 100%, which SEFAZ refuses. Every way of tying a line ends here
    // on saving; the item page asks it before that, to keep the operator on the line.
    static void recusarQuantidadeAcimaDaNota(const DevolucaoFornecedorItemDto& item);

    // Every column of the table, in its order.
    static const QStringList& colunasDaTabela();

    // Where a statement holds the line's columns, in the order of colunasDaTabela: a read of
    // many rows finds them once and reads each row's line by position.
    struct Colunas {
        QList<int> posicoes;
        int id() const { return posicoes.at(0); }
        int idDevolucaoFornecedor() const { return posicoes.constLast(); }
    };
    static Colunas colunas(const SqlRowCursor& row);
    DevolucaoFornecedorItemDto fromCursor(const SqlRowCursor& row, const Colunas& colunas) const;

private:
    template <typename Row>
    static Colunas colunasDe(const Row& row);
    template <typename Row>
    static DevolucaoFornecedorItemDto ler(const Row& row, const Colunas& c);
};
