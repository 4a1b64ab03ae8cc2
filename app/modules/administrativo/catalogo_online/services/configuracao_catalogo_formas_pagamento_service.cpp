/*
 * Judges whether the catalogue would still be payable after a save: it loads the stored sources,
 * replaces those for which new settings are given, and throws if nothing remains. It writes
 * nothing itself.
 */
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_formas_pagamento_service.h"

#include "app/modules/administrativo/catalogo_online/exceptions/catalogo_formas_pagamento_exception.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"

ConfiguracaoCatalogoFormasPagamentoService::ConfiguracaoCatalogoFormasPagamentoService(
    std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repository)
    : repository_(repository ? std::move(repository) : std::make_shared<ConfiguracaoCatalogoRepositoryLocal>()) {}

void ConfiguracaoCatalogoFormasPagamentoService::validarFormasPagamento(const Alteracoes& a) const {
    if (a.catalogoDto && !a.catalogoDto->habilitado) return;
    ConfiguracaoCatalogoFormasPagamentoDto formas = repository_->getConfigCatalogoFormasPagamento();
    // The stored switch matters only when no catalogue is given; one being switched on now is
    // checked even if the stored one is off.
    if (!formas.catalogoOnlineHabilitado && !a.catalogoDto) return;
    if (a.catalogoDto) formas.formasPagamentoCatalogo = a.catalogoDto->formasPagamentoEntregaRetirada;
    // Switched off means an empty list, not the stored one. If PIX was the only way, turning it
    // off therefore leaves nothing and throws.
    if (a.pixConfigDto)
        formas.formasPagamentoPix = a.pixConfigDto->catalogoHabilitado ? QList{EnumCatalogoFormaPagamento::pix}
                                                                       : QList<EnumCatalogoFormaPagamento>();
    if (a.contaDigitalDto)
        formas.formasPagamentoContaDigital =
            a.contaDigitalDto->habilitado ? a.contaDigitalDto->catalogoFormasPagamento : QList<EnumCatalogoFormaPagamento>();
    if (formas.nenhumaFormaPagamentoHabilitada()) throw NenhumaFormaPagamentoCatalogoOnlineException();
}
