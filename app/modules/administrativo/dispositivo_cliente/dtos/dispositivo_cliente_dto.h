#pragma once

#include <QString>
#include <optional>

// A device of the company (a row of dispositivo_cliente) as the screens that name one of
// them see it.
struct DispositivoClienteDto {
    QString idDispositivo;
    // Devices registered before they were given a name carry none.
    std::optional<QString> nome;
};
