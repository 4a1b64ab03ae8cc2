#pragma once

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The delivery and billing addresses of a customer, written through the customer's repository
// in its transaction. A stored address keeps only its city's id; reads join the city.
class ClienteEnderecoRepository : public ChildTableRepositoryLocal<ClienteEnderecoDto, ClienteDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("cliente_endereco"); }
    void create(Batch& batch) const override;

    QList<ClienteEnderecoDto>& getItens(ClienteDto& parent) const override { return parent.clienteEnderecos; }
    // A row of the address table joined with its city's `descricao_cidade`, `codigo_cidade`
    // and `sigla_estado_cidade`.
    ClienteEnderecoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ClienteEnderecoDto& record) const override;
    // In the columns' order, without a map per row: a download writes hundreds of thousands.
    ColumnRow toRow(const ClienteEnderecoDto& record) const override;

    // The addresses of these customers with their cities, by customer then main first.
    QList<ClienteEnderecoDto> getByClientes(const QStringList& idsClientes, bool deleted, DatabaseExecutor* txn) const;

protected:
    // Addresses moved out of the customer rows of the first versions carry no creation time.
    QString parentIdColumnName() const override { return QStringLiteral("id_cliente"); }
};
