#pragma once

#include <QDateTime>

#include "app/shared/dtos/i_base_dto.h"
#include "app/shared/time/clock.h"

// Where the company's DF-e distribution queries stand (the single row of config_dfe): the
// last NSU received, the highest SEFAZ knows, and the earliest time of the next query.
class DfeConfigDto : public IBaseDto {
public:
    // SEFAZ refuses a company that asks again within the hour, so every query series puts the
    // next one an hour after it.
    static constexpr int kMinutosEntreConsultas = 60;

    // Whether the next query's time has passed.
    bool podeConsultar() const { return Clock::current().now() > dataHoraProximaConsulta; }
    void adicionarMinutosProximaConsulta() {
        dataHoraProximaConsulta = Clock::current().now().addSecs(kMinutosEntreConsultas * 60);
    }

    qint64 ultNSU = 0;
    qint64 maxNSU = 0;
    QDateTime dataHoraProximaConsulta;
};
