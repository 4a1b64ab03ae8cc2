#pragma once

#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_dto.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/optional_child_repository.h"

// The table/tab session as a child of its sale: the list of zero or one session the sale holds.
class VendaAtendimentoChildRepositoryLocal
    : public ChildTableRepositoryLocal<VendaAtendimentoDto, OptionalChild<VendaAtendimentoDto>> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_atendimento"); }
    void create(Batch& batch) const override;
    QList<VendaAtendimentoDto>& getItens(OptionalChild<VendaAtendimentoDto>& venda) const override { return venda.itens; }
    // A table or tab id left empty is written as none.
    ColumnMap toMap(const VendaAtendimentoDto& atendimento) const override;
    VendaAtendimentoDto fromMap(const SqlRow& row) const override;

    // The closing flag and the version, outside any transaction of the caller.
    VendaAtendimentoDto updateEmFechamento(const VendaAtendimentoDto& atendimento) const;

    static const QList<AliasedColumn>& colunasVenda();
    VendaAtendimentoDto fromMapVenda(const SqlRow& row) const;
};
