#pragma once

#include <QDateTime>

#include "app/shared/dtos/i_base_dto.h"

// Where the company's DF-e distribution queries stand (the single row of config_dfe): the
// last NSU received, the highest SEFAZ knows, and the earliest time of the next query.
class DfeConfigDto : public IBaseDto {
public:
    qint64 ultNSU = 0;
    qint64 maxNSU = 0;
    QDateTime dataHoraProximaConsulta;
};
