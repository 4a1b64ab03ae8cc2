#pragma once

#include <memory>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/cliente/submodules/cliente_endereco/repositories/cliente_endereco_repository.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The customers with their addresses: saving or updating one writes its addresses in the
// same transaction; reads fill the addresses (and their cities) in one query per page.
class ClienteRepositoryLocal : public ParentTableRepositoryLocal<ClienteDto> {
public:
    explicit ClienteRepositoryLocal(
        std::shared_ptr<const ClienteEnderecoRepository> enderecos = std::make_shared<ClienteEnderecoRepository>());

    QString getTableName() const override { return QStringLiteral("cliente"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;

    ClienteDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ClienteDto& record) const override;
    // Live customers (all with `deleted`), each with its live addresses (all with `deleted`).
    QList<ClienteDto> getFull(const ReadOptions<ClienteDto>& options = {}) const override;

    // Live customers whose phone, without "(", ")", "-" and blanks, holds `digitos`, by name;
    // at most `limite`, with their addresses.
    QList<ClienteDto> getByTelefone(const QString& digitos, int limite) const;
    // The first live customer, by its creation, whose CPF or CNPJ without ".", "-", "/" and
    // blanks is `digitos`; its addresses are not read.
    std::optional<ClienteDto> getByCpfCnpj(const QString& digitos) const;
    // Writes `documento` as the live customer's CPF (`cpf`) or CNPJ; false when there is none.
    bool atualizarCpfCnpj(const QString& idCliente, const QString& documento, bool cpf) const;

private:
    QList<ClienteDto> comEnderecos(QList<ClienteDto> clientes, bool deleted, DatabaseExecutor* txn) const;

    std::shared_ptr<const ClienteEnderecoRepository> enderecos_;
};
