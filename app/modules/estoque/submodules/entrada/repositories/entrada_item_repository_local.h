#pragma once

#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The product lines of a stock entry; each names its product by id only.
class EntradaItemRepositoryLocal : public ChildTableRepositoryLocal<EntradaItemDto, EntradaDto> {
public:
    using ChildTableRepositoryLocal::getItens;
    QString getTableName() const override { return QStringLiteral("entrada_item"); }
    void create(Batch& batch) const override;
    QList<EntradaItemDto>& getItens(EntradaDto& entrada) const override { return entrada.itens; }
    EntradaItemDto fromMap(const SqlRow& row) const override;
    EntradaItemDto fromCursor(const SqlRowCursor& row) const override;
    ColumnMap toMap(const EntradaItemDto& record) const override;
    // A line moves its product's stock by its quantity once the entry is finished: it must name
    // the product and bring more than nothing of it.
    void validate(const EntradaItemDto& item, bool validacaoTolerante) const override;

    // Where a statement holds the line's columns, under their own names: a joined read that
    // selects them so finds them once and reads each of its rows' lines by position.
    struct Colunas {
        int id, criado, deletado, alterado, idEntrada, quantidade, precoCusto, precoCustoTotal, numeroItem, idProduto;
    };
    static Colunas colunas(const SqlRowCursor& row);
    EntradaItemDto fromCursor(const SqlRowCursor& row, const Colunas& colunas) const;

private:
    template <typename Row>
    static Colunas colunasDe(const Row& row);
    template <typename Row>
    EntradaItemDto ler(const Row& row, const Colunas& c) const;
};
