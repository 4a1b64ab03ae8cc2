/*
 * Holds the kiosk settings while they are edited and turns them back into a DTO for saving. The
 * constructor turns an empty POS id into a null one, as setIdPos does, because posSelecionado
 * tests for null: an empty but non-null id would count as a selected POS.
 */
#include "app/modules/administrativo/config_autoatendimento/stores/config_autoatendimento_store.h"

ConfigAutoatendimentoStore::ConfigAutoatendimentoStore(BaseStoreFields base, bool habilitado, bool fixarTelaAutomaticamente,
                                                       bool opcoesEntregaHabilitadas, QString idPos)
    : base(std::move(base)),
      habilitado_(habilitado),
      fixarTelaAutomaticamente_(fixarTelaAutomaticamente),
      opcoesEntregaHabilitadas_(opcoesEntregaHabilitadas),
      idPos_(idPos.isEmpty() ? QString() : std::move(idPos)) {}

ConfigAutoatendimentoDto ConfigAutoatendimentoStore::toDto() const {
    ConfigAutoatendimentoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.habilitado = habilitado_;
    dto.idConfigPagamentoIntegradoPos = idPos_;
    dto.fixarTelaAutomaticamente = fixarTelaAutomaticamente_;
    dto.opcoesEntregaHabilitadas = opcoesEntregaHabilitadas_;
    return dto;
}
