#pragma once

#include <memory>
#include <optional>

#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/fornecedor/dtos/fornecedor_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The shop's suppliers, oldest first, each with its address and its live city.
class FornecedorRepositoryLocal : public SingleTableRepositoryLocal<FornecedorDto> {
public:
    explicit FornecedorRepositoryLocal(std::shared_ptr<const ICidadeRepositoryLocal> cidades = std::make_shared<CidadeRepositoryLocal>())
        : cidades_(std::move(cidades)) {}

    QString getTableName() const override { return QStringLiteral("fornecedor"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    FornecedorDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const FornecedorDto& record) const override;
    // Refuses a blank trade name, then a blank company name, then a CPF/CNPJ without letters
    // or digits, before anything is written.
    void validate(const FornecedorDto& fornecedor, bool validacaoTolerante) const override;

    // The oldest live supplier of this CPF/CNPJ, the two compared without their masks.
    std::optional<FornecedorDto> getByCpfCnpj(const QString& cpfCnpj) const;
    // Every read, oldest first unless it orders its rows itself.
    QList<FornecedorDto> getFull(const ReadOptions<FornecedorDto>& options = {}) const override;

protected:
    void fillRelated(FornecedorDto& fornecedor, DatabaseExecutor* txn) const override;

private:
    std::shared_ptr<const ICidadeRepositoryLocal> cidades_;
};
