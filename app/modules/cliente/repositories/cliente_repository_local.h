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
    // The indexes of the mask-free CPF and CNPJ that `getByCpfCnpj` reads instead of every
    // customer; the table's own, and the migration step's for files made before them.
    static void createDocumentIndexes(Batch& batch);
    void createTrigger(Batch& batch) const override;

    ClienteDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ClienteDto& record) const override;
    // In the columns' order, without a map per row: a download writes hundreds of thousands.
    ColumnRow toRow(const ClienteDto& record) const override;
    // Refuses a customer without a name, a company with an identity card, and a live address
    // without a city, before anything is written.
    void validate(const ClienteDto& cliente, bool validacaoTolerante) const override;
    // Live customers (all with `deleted`), each with its live addresses (all with `deleted`).
    QList<ClienteDto> getFull(const ReadOptions<ClienteDto>& options = {}) const override;

    // Live customers whose phone, without "(", ")", "-" and blanks, holds `digitos`, by name;
    // at most `limite`, with their addresses. No digits match every customer with a phone.
    QList<ClienteDto> getByTelefone(const QString& digitos, int limite) const;
    // The first live customer by name whose CPF or CNPJ without ".", "-", "/" and blanks is
    // `digitos` (stored forms are mixed: masked and bare); its addresses are not read.
    std::optional<ClienteDto> getByCpfCnpj(const QString& digitos) const;
    // Its statement, one argument (the digits).
    static QString consultaPorCpfCnpj();
    // The summaries of every live customer by name, without addresses.
    QList<ClienteSimplesDto> getAllSimple() const;

private:
    QList<ClienteDto> comEnderecos(QList<ClienteDto> clientes, bool deleted, DatabaseExecutor* txn) const;

    std::shared_ptr<const ClienteEnderecoRepository> enderecos_;
};
