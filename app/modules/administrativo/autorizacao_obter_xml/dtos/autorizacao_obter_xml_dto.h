#pragma once

#include <QMetaType>
#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// A CPF or CNPJ allowed to obtain the XML of the fiscal documents the company issues, kept as
// it was typed, with its mask punctuation.
struct AutorizacaoObterXmlDto : IBaseDto {
    QString cpfCnpj;
};

Q_DECLARE_METATYPE(AutorizacaoObterXmlDto)
