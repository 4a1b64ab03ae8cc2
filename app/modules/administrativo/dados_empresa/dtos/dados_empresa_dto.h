#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// The company that runs the system. Only the fields read so far; the company-data feature
// completes the record.
class DadosEmpresaDto : public IBaseDto {
public:
    QString razaoSocial;
    QString nome;
    QString cpfCnpj;
};
