#pragma once

#include <QList>

#include "app/modules/nota_fiscal/submodules/econf/dtos/econf_dto.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The payment lines of an ECONF event; removing the event removes them. They are read out of
// the event's joined query, each column under "econf_pagamento_" and its name.
class EconfPagamentoRepositoryLocal : public ChildTableRepositoryLocal<EconfPagamentoDto, EconfDto> {
public:
    using ChildTableRepositoryLocal::getItens;
    QString getTableName() const override { return QStringLiteral("econf_pagamento"); }
    void create(Batch& batch) const override;
    QList<EconfPagamentoDto>& getItens(EconfDto& parent) const override { return parent.pagamentos; }
    // A row under the aliased names of the joined query.
    EconfPagamentoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const EconfPagamentoDto& record) const override;
    void validate(const EconfPagamentoDto&, bool) const override {}

    // Every column of the table with its alias in the event's query.
    static const QList<AliasedColumn>& colunas();
};
