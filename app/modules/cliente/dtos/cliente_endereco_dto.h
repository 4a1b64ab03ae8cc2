#pragma once

#include <QString>

#include "app/shared/dtos/endereco_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// One of a customer's registered addresses.
class ClienteEnderecoDto : public IChildBaseDto {
public:
    EnderecoDto endereco;
    QString nome;
    // The customer's main address.
    bool principal = false;
    QString idCliente;

    void setParentId(const QString& id) override { idCliente = id; }
};
