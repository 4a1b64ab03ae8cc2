#pragma once

#include <memory>

#include "app/modules/administrativo/config_comprovantes/dtos/config_comprovantes_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The receipt settings as their screens edit them. Each flag is written on its own and
// notifies; no flag changes another (the screen greys the order ticket's options while the
// ticket is off and leaves their values). The next attendance number and the conference
// note are plain values: writing them notifies nobody.
class ConfigComprovantesStore : public ObservableStore {
    Q_OBJECT
public:
    using Flag = bool ConfigComprovantesDto::*;

    BaseStoreFields base;

    bool flag(Flag f) const { return valores_.*f; }
    // Writes one flag; the attendance-number flag, to either value, also makes a missing next
    // number 1, in the same change.
    void setFlag(Flag f, bool value);
    void setHabilitadoNumeroAtendimento(bool value) { setFlag(&ConfigComprovantesDto::habilitadoNumeroAtendimento, value); }
    void setHabilitadoImpressaoLogo(bool value) { setFlag(&ConfigComprovantesDto::habilitadoLogoEmpresa, value); }

    std::optional<int> proximoNumeroAtendimento() const { return valores_.proximoNumeroAtendimento; }
    void setProximoNumeroAtendimento(std::optional<int> numero) { valores_.proximoNumeroAtendimento = numero; }
    QString observacaoConferencia() const { return valores_.observacaoConferencia; }
    void setObservacaoConferencia(const QString& texto) { valores_.observacaoConferencia = texto; }

    ConfigComprovantesDto toDto() const;

private:
    friend struct ConfigComprovantesFactory;
    ConfigComprovantesDto valores_;
};

// Receipt settings stores: a new installation's, or a stored record's.
struct ConfigComprovantesFactory {
    // Every flag at its default, a new id without times, no next number, no note.
    static std::shared_ptr<ConfigComprovantesStore> newStore();
    static ConfigComprovantesDto newDto() { return newStore()->toDto(); }
    static std::shared_ptr<ConfigComprovantesStore> fromDto(const ConfigComprovantesDto& record);
};
