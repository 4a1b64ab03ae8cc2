#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/controllers/configuracao_catalogo_sub_pagina_controller.h"

// One visit of "Horário de atendimento": the seven weekday lists of the copy, edited through
// the day and all-days dialogs. Any dialog closed marks the visit changed, confirmed or not.
class HorarioAtendimentoController : public ConfiguracaoCatalogoSubPaginaController {
    Q_OBJECT
public:
    using ConfiguracaoCatalogoSubPaginaController::ConfiguracaoCatalogoSubPaginaController;

    // The copy; a configuration never saved and without any period opens every day from
    // 00:00 to 23:59, unchanged.
    void carregar(const ConfiguracaoCatalogoStore& store) override;

    // The catalogue would show as always closed: on, blocking orders outside the hours, and
    // without one live period.
    bool exibirMensagemLojaFechadaCatalogoOnline() const;

    // A new period of the weekday (none in the all-days dialog) from 00:00 to 23:59 with this
    // device's zone offset, under the configuration's id.
    std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> horarioPadrao(std::optional<EnumDiaAtendimento> dia) const;
    // A new period of `config` (a new id, its configuration's id) with these times and this
    // device's zone offset.
    static std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> novoHorario(const ConfiguracaoCatalogoStore& config,
                                                                                 std::optional<EnumDiaAtendimento> dia,
                                                                                 QTime inicio, QTime fim);

    // Called as each dialog closes, however it closed.
    void dialogoFechado();
};
