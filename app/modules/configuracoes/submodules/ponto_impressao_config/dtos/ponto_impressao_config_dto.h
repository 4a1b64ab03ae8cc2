#pragma once

#include <QString>

#include "app/shared/dtos/base_dto_fields.h"

// A network printer in a production area (a kitchen, for instance) that order items go to.
struct PontoImpressaoConfigDto {
    BaseDtoFields base;
    QString descricao;
    QString servidor;
    QString porta;
};

#include <QMetaType>
Q_DECLARE_METATYPE(PontoImpressaoConfigDto)
