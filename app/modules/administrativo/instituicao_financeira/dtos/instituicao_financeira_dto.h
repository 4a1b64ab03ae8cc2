#pragma once

#include <QMetaType>
#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// A financial institution (card acquirer) offered when the card data of a sale is asked for;
// one of them may be the default.
struct InstituicaoFinanceiraDto : IBaseDto {
    QString nome;
    QString cnpj;
    bool padrao = false;
};

Q_DECLARE_METATYPE(InstituicaoFinanceiraDto)
