#pragma once

#include <functional>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_complemento_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_pagamento_parcela_repository_local.h"
#include "app/shared/repositories/child_table_repository_local.h"

// A sale's lines, the parts of its composed lines included. Product stock follows the lines
// through this table's triggers only.
class VendaItemRepositoryLocal : public ChildTableRepositoryLocal<VendaItemDto, VendaDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_item"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    QList<VendaItemDto>& getItens(VendaDto& venda) const override { return venda.itens; }
    ColumnMap toMap(const VendaItemDto& item) const override;
    ColumnRow toRow(const VendaItemDto& item) const override;
    VendaItemDto fromMap(const SqlRow& row) const override;

    // Where a row's columns sit, found by the name each has in this table ("id_venda" and the
    // line's "id_operador" and "nome_operador" included); -1 where the row has none.
    struct Colunas {
        explicit Colunas(const std::function<int(const QString&)>& posicao);
        int id, criado, deletado, alterado, idVenda, composicao, produto, descricao, unidade, casasDecimais, custo,
            outrosCustos, margem, valorUnitario, qtd, bruto, complementos, descontoPercentual, descontoReais,
            informado, liquido, descontoOperacao, entregaOperacao, servicoOperacao, totalOperacao, cancelado,
            observacao, idOperador, nomeOperador, comissaoReais, comissaoPercentual, idPedidoMenu, codigoPedidoMenu,
            pontoImpressao, codigoPedido, finalizadoKds, statusKds;
    };
    // The line a row holds, read by position: the full load reads each of its lines straight off
    // its cursor, with no map per line. `Row` is SqlRowCursor or SqlRowMapReader.
    template <typename Row>
    static VendaItemDto ler(const Row& row, const Colunas& c);
    // A cancelled line is not checked.
    void validate(const VendaItemDto& item, bool validacaoTolerante) const override;
    // The stock trigger reads the cancelled flag written with the deletion.
    ColumnMap generateDeleteMap(const VendaItemDto& item) const override;

    // The line, then its add-ons and its shares.
    QString saveInTransaction(VendaItemDto& item, DatabaseExecutor& txn, bool validacaoTolerante) const override;
    QString updateInTransaction(VendaItemDto& item, DatabaseExecutor& txn, bool validacaoTolerante) const override;
    void saveInBatch(QList<VendaItemDto>& itens, Batch& batch) const override;
    // The shares go first: they point at the lines.
    void deleteAllRows() const override;

    // The live line of that id, without its sale and operator.
    std::optional<VendaItemDto> getVendaItemById(const QString& id) const;

    // The line's own columns as the sale's full load names them; its reader takes them under
    // their own names, with the sale id from the sale's own column and the operator from its join.
    static const QList<AliasedColumn>& colunasVenda();

private:
    void salvarFilhos(VendaItemDto& item, DatabaseExecutor& txn, bool validacaoTolerante) const;

    VendaItemComplementoItemRepositoryLocal complementos_;
    VendaItemPagamentoParcelaRepositoryLocal parcelas_;
};
