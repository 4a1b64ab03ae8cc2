#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"

// The store's link with the tax-data service: whether it is on, its integration token (in
// clear here, encrypted in the row) and the one device that polls the service.
class ConfigDorvakDto : public IBaseDto {
public:
    bool habilitado = false;
    std::optional<QString> token;
    QString idDispositivoPolling = QStringLiteral("00000000-0000-0000-0000-000000000000");
};
