#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// A customer as the customer list shows and searches it: no addresses.
class ClienteSimplesDto : public IBaseDto {
public:
    QString nome;
    QString cnpj;
    QString cpf;
    QString fone;
};
