#pragma once

#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

class ClienteRepositoryLocal {
public:
    // Adds the table `cliente` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
    // The first live customer, by its code, whose CPF or CNPJ without ".", "-", "/" and blanks
    // is `digitos`; its addresses are not read.
    static std::optional<ClienteDto> getByCpfCnpj(DatabaseExecutor& db, const QString& digitos);
    // Writes `documento` as the live customer's CPF (`cpf`) or CNPJ; false when there is none.
    static bool atualizarCpfCnpj(DatabaseExecutor& db, const QString& idCliente, const QString& documento, bool cpf);
};
