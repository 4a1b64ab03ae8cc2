#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"

// A device of the company (a row of dispositivo_cliente): its id in the centralised base, its
// display name and the NFC-e series it issues with.
struct DispositivoClienteDto : IBaseDto {
    DispositivoClienteDto(QString id = {}, std::optional<QString> nomeDispositivo = std::nullopt)
        : idDispositivo(std::move(id)), nome(std::move(nomeDispositivo)) {}

    QString idDispositivo;
    // Devices registered before they were given a name carry none.
    std::optional<QString> nome;
    std::optional<qint64> numeroSerieNfce{};
    qint64 codigoDispositivo = 1;
};
Q_DECLARE_METATYPE(DispositivoClienteDto)
