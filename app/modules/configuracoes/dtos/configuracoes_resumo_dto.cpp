/*
 * Turns one database row into the struct of feature flags, with one lookup by column name for each
 * flag. Nothing here fails: a column that is absent, NULL or of another type reads as a disabled
 * feature. A renamed column in the query therefore has to be renamed here too, or its feature
 * silently shows as off.
 */
#include "app/modules/configuracoes/dtos/configuracoes_resumo_dto.h"

namespace configuracoes_resumo_dto {

// Only an integer column holding 1 counts: a text "1" or a 2 stored by mistake does not.
bool flag(const QVariantMap& map, const char* column) {
    // A missing key yields an invalid QVariant, whose type falls to the default branch below.
    const QVariant value = map.value(QLatin1String(column));
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            // Compared in 64 bits, so 4294967297 is not cut down to 1.
            return value.toLongLong() == 1;
        // A boolean QVariant ends here as well: even true gives false, because only the two
        // integer types are accepted.
        default:
            return false;
    }
}

}  // namespace configuracoes_resumo_dto

ConfiguracoesResumoDto ConfiguracoesResumoDto::fromMap(const QVariantMap& map) {
    using configuracoes_resumo_dto::flag;
    ConfiguracoesResumoDto dto;
    dto.sincronizacaoHabilitada = flag(map, "sincronizacao_habilitada");
    dto.nfceHabilitada = flag(map, "nfce_habilitada");
    dto.pagamentoIntegradoHabilitado = flag(map, "pagamento_integrado_habilitado");
    dto.ordemPagamentoHabilitado = flag(map, "ordem_pagamento_habilitado");
    dto.pixHabilitado = flag(map, "pix_habilitado");
    dto.habilitadoPixPdv = flag(map, "habilitado_pix_pdv");
    dto.catalogoOnlineHabilitado = flag(map, "catalogo_online_habilitado");
    dto.menuDigitalHabilitado = flag(map, "menu_digital_habilitado");
    dto.ifoodHabilitado = flag(map, "ifood_habilitado");
    dto.mesasComandasHabilitado = flag(map, "mesas_comandas_habilitado");
    dto.impressoraHabilitada = flag(map, "impressora_habilitada");
    dto.balancaCheckoutConfigHabilitado = flag(map, "balanca_checkout_config_habilitado");
    dto.configBalancaEtiquetadoraHabilitado = flag(map, "config_balanca_etiquetadora_habilitado");
    dto.rovixHabilitado = flag(map, "rovix_habilitado");
    dto.contaDigitalHabilitado = flag(map, "conta_digital_habilitado");
    dto.autoatendimentoHabilitado = flag(map, "autoatendimento_habilitado");
    dto.configDorvakHabilitado = flag(map, "config_dorvak_habilitado");
    return dto;
}
