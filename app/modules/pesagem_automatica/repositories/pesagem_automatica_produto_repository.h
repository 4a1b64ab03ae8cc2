#pragma once

#include "app/modules/pesagem_automatica/dtos/pesagem_automatica_config_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The products offered by the automatic-weighing companion app, under its settings. Rows are
// never removed here: one no longer offered keeps its row with a deletion time.
class PesagemAutomaticaProdutoRepository
    : public ChildTableRepositoryLocal<PesagemAutomaticaProdutoDto, PesagemAutomaticaConfigDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("pesagem_automatica_produto"); }
    void create(Batch& batch) const override;
    QList<PesagemAutomaticaProdutoDto>& getItens(PesagemAutomaticaConfigDto& parent) const override {
        return parent.produtos;
    }
    // A row of this table carrying the product's description as "descricao_produto".
    PesagemAutomaticaProdutoDto fromMap(const SqlRow& row) const override;
    // A row of the settings' joined query, whose timestamps carry this table's prefix.
    PesagemAutomaticaProdutoDto fromConfigMap(const SqlRow& row) const;
    // Never the description: it belongs to the catalogue.
    ColumnMap toMap(const PesagemAutomaticaProdutoDto& record) const override;
};
