#pragma once

#include <QString>

#include "app/shared/dtos/endereco_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// One of a customer's registered addresses.
class ClienteEnderecoDto : public IBaseDto {
public:
    EnderecoDto endereco;
    QString nome;
    // The customer's main address.
    bool principal = false;
};
