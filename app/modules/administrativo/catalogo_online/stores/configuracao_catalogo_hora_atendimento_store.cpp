/*
 * Turns a saved opening period into the object the page edits, and back again. fromDto builds a
 * period from a record, toDto writes its current values out, and clone goes through copyWith, so
 * both kinds of copy are built in one place.
 */
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_hora_atendimento_store.h"

ConfiguracaoCatalogoHoraAtendimentoStore::ConfiguracaoCatalogoHoraAtendimentoStore(
    BaseStoreFields base, QString idConfiguracaoCatalogo, std::optional<EnumDiaAtendimento> diaDaSemana,
    std::optional<TimeOfDayWithTimeZone> inicio, std::optional<TimeOfDayWithTimeZone> fim)
    : base(std::move(base)),
      idConfiguracaoCatalogo(std::move(idConfiguracaoCatalogo)),
      diaDaSemana(diaDaSemana),
      inicio_(inicio),
      fim_(fim) {}

// Handing over a clone of the base and the current weekday keeps the id, so the copy still stands
// for the same saved period.
std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> ConfiguracaoCatalogoHoraAtendimentoStore::clone() const {
    return copyWith(base.clone(), diaDaSemana);
}

// The caller's base decides the identity: a fresh BaseStoreFields gives a new period, a cloned one
// the same period.
std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> ConfiguracaoCatalogoHoraAtendimentoStore::copyWith(
    BaseStoreFields novaBase, std::optional<EnumDiaAtendimento> dia) const {
    // The times go straight to the constructor rather than through setInicio and setFim, so making
    // a copy signals no change.
    return std::make_shared<ConfiguracaoCatalogoHoraAtendimentoStore>(std::move(novaBase), idConfiguracaoCatalogo, dia,
                                                                      inicio_, fim_);
}

CatalogoHorarioAtendimentoDto ConfiguracaoCatalogoHoraAtendimentoStore::toDto() const {
    CatalogoHorarioAtendimentoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idConfiguracaoCatalogo = idConfiguracaoCatalogo;
    dto.diaDaSemana = diaDaSemana;
    dto.inicio = inicio_;
    dto.fim = fim_;
    return dto;
}

QString ConfiguracaoCatalogoHoraAtendimentoStore::toString() const {
    // An unset time is tested before it is dereferenced.
    const auto texto = [](const std::optional<TimeOfDayWithTimeZone>& hora) {
        return hora ? hora->toString() : QStringLiteral("null");
    };
    return QStringLiteral("inicio: ") + texto(inicio_) + QStringLiteral(",\nfim: ") + texto(fim_);
}

namespace ConfiguracaoCatalogoHoraAtendimentoStoreFactory {

std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> fromDto(const CatalogoHorarioAtendimentoDto& dto) {
    BaseStoreFields base;
    base.fromBaseDtoFields(dto.base);
    return std::make_shared<ConfiguracaoCatalogoHoraAtendimentoStore>(std::move(base), dto.idConfiguracaoCatalogo,
                                                                      dto.diaDaSemana, dto.inicio, dto.fim);
}

}  // namespace ConfiguracaoCatalogoHoraAtendimentoStoreFactory
