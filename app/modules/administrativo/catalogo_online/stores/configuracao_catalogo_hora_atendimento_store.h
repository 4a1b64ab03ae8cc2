#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/dtos/catalogo_horario_atendimento_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// One opening period of one weekday as the opening-hours page edits it: its times are
// observable; its identity, configuration and weekday are not. Deleted once its base has a
// deletion time.
class ConfiguracaoCatalogoHoraAtendimentoStore : public ObservableStore {
    Q_OBJECT
public:
    ConfiguracaoCatalogoHoraAtendimentoStore(BaseStoreFields base, QString idConfiguracaoCatalogo,
                                             std::optional<EnumDiaAtendimento> diaDaSemana,
                                             std::optional<TimeOfDayWithTimeZone> inicio,
                                             std::optional<TimeOfDayWithTimeZone> fim);

    BaseStoreFields base;
    QString idConfiguracaoCatalogo;
    std::optional<EnumDiaAtendimento> diaDaSemana;

    const std::optional<TimeOfDayWithTimeZone>& inicio() const { return inicio_; }
    const std::optional<TimeOfDayWithTimeZone>& fim() const { return fim_; }
    void setInicio(std::optional<TimeOfDayWithTimeZone> inicio) { set(inicio_, inicio); }
    void setFim(std::optional<TimeOfDayWithTimeZone> fim) { set(fim_, fim); }

    // The same period (same id and times) in a new object.
    std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> clone() const;
    // This period's configuration and times under other base fields and weekday: a day's
    // periods copied to another day.
    std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> copyWith(BaseStoreFields base,
                                                                       std::optional<EnumDiaAtendimento> diaDaSemana) const;
    CatalogoHorarioAtendimentoDto toDto() const;
    // For debugging: "inicio: 08:00-03:00,\nfim: 18:00-03:00" ("null" for a time not set).
    QString toString() const;

private:
    std::optional<TimeOfDayWithTimeZone> inicio_;
    std::optional<TimeOfDayWithTimeZone> fim_;
};

using HorariosDoDia = QList<std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore>>;

namespace ConfiguracaoCatalogoHoraAtendimentoStoreFactory {
// The period of a record: its base fields (a new id when it has none), configuration, weekday
// and times.
std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> fromDto(const CatalogoHorarioAtendimentoDto& dto);
}  // namespace ConfiguracaoCatalogoHoraAtendimentoStoreFactory
