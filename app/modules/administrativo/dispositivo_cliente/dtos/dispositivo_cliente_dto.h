#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"

// A device of the company (a row of dispositivo_cliente) as the screens that name one of
// them see it; the base is the row's own, read only where a list needs it.
struct DispositivoClienteDto : IBaseDto {
    DispositivoClienteDto(QString id = {}, std::optional<QString> nomeDispositivo = std::nullopt)
        : idDispositivo(std::move(id)), nome(std::move(nomeDispositivo)) {}

    QString idDispositivo;
    // Devices registered before they were given a name carry none.
    std::optional<QString> nome;
};
Q_DECLARE_METATYPE(DispositivoClienteDto)
