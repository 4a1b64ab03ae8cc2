#pragma once

#include <memory>

#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_produto_repository.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The automatic-weighing settings with their products, written in one transaction. The
// password is kept encrypted with the companion apps' cipher.
class PesagemAutomaticaConfigRepository : public ParentTableRepositoryLocal<PesagemAutomaticaConfigDto> {
public:
    PesagemAutomaticaConfigRepository();

    QString getTableName() const override { return QStringLiteral("config_pesagem_automatica"); }
    void create(Batch& batch) const override;
    // One statement: the settings left-joined with their product rows (deleted ones too) and
    // the products' descriptions. Limit and offset have no effect.
    QList<PesagemAutomaticaConfigDto> getFull(const ReadOptions<PesagemAutomaticaConfigDto>& options = {}) const override;
    // The first live settings, or none.
    std::optional<PesagemAutomaticaConfigDto> getConfig() const;
    // A row of the joined query, without its products; a password that does not decrypt fails.
    PesagemAutomaticaConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const PesagemAutomaticaConfigDto& record) const override;

private:
    explicit PesagemAutomaticaConfigRepository(std::shared_ptr<PesagemAutomaticaProdutoRepository> produtos);

    std::shared_ptr<PesagemAutomaticaProdutoRepository> produtos_;
};
