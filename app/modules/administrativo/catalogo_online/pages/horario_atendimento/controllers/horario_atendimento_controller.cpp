/*
 * Fills in the opening hours of a brand-new configuration and builds the period objects its
 * weekday lists hold. carregar lets the base controller load the store first and then works on
 * config(), while novoHorario builds the periods themselves.
 */
#include "app/modules/administrativo/catalogo_online/pages/horario_atendimento/controllers/horario_atendimento_controller.h"

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"

void HorarioAtendimentoController::carregar(const ConfiguracaoCatalogoStore& store) {
    ConfiguracaoCatalogoSubPaginaController::carregar(store);
    // A saved configuration without periods means closed on all days, so the defaults must not
    // replace that choice.
    if (!config().base.dataHoraCriado.isNull() || !config().horarios().isEmpty()) return;
    for (int valor = 1; valor <= 7; ++valor) {
        const EnumDiaAtendimento dia = *EnumDiaAtendimentoHelper::getByValue(valor);
        config().alterarDia(dia, [&](HorariosDoDia& lista) { lista << horarioPadrao(dia); });
    }
    // Emitted without setChanged, so the defaults alone do not make leaving the page ask about
    // changes.
    emit changed();
}

bool HorarioAtendimentoController::exibirMensagemLojaFechadaCatalogoOnline() const {
    return ConfiguracaoCatalogoService::exibirMensagemLojaFechadaCatalogoOnline(config().toDto());
}

std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> HorarioAtendimentoController::horarioPadrao(
    std::optional<EnumDiaAtendimento> dia) const {
    return novoHorario(config(), dia, QTime(0, 0), QTime(23, 59));
}

std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> HorarioAtendimentoController::novoHorario(
    const ConfiguracaoCatalogoStore& config, std::optional<EnumDiaAtendimento> dia, QTime inicio, QTime fim) {
    return std::make_shared<ConfiguracaoCatalogoHoraAtendimentoStore>(
        BaseStoreFields(), config.base.id, dia, TimeOfDayWithTimeZone::fromTimeOfDay(inicio),
        TimeOfDayWithTimeZone::fromTimeOfDay(fim));
}

void HorarioAtendimentoController::dialogoFechado() {
    setChanged();
    emit changed();
}
