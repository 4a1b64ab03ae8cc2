#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/catalogo_online/enums/enum_dia_atendimento.h"
#include "app/shared/dtos/i_base_dto.h"
#include "app/shared/time/time_of_day_with_time_zone.h"

// One opening period of the online channels; a weekday may have several.
class CatalogoHorarioAtendimentoDto : public IChildBaseDto {
public:
    QString idConfiguracaoCatalogo;
    std::optional<EnumDiaAtendimento> diaDaSemana;
    std::optional<TimeOfDayWithTimeZone> inicio;
    std::optional<TimeOfDayWithTimeZone> fim;

    void setParentId(const QString& id) override { idConfiguracaoCatalogo = id; }
};
