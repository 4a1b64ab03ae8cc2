#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// The approximate tax burden of one NCM code (and exception code) for the company's state,
// in percent (13.45 means 13.45 %).
class NcmConfigDto : public IBaseDto {
public:
    QString siglaEstado;
    QString codigoNcm;
    QString excecao;
    double valorTributosNacionalFederal = 0;
    double valorTributosImportadosFederal = 0;
    double valorTributosEstadual = 0;
    double valorTributosMunicipal = 0;
};
