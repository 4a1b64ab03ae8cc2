#pragma once

#include <QVariantMap>

// Which features are enabled in the local settings tables, as one row of flags. A flag is
// true only when its column holds the integer 1; NULL (an empty table) or any other value
// gives false.
struct ConfiguracoesResumoDto {
    bool sincronizacaoHabilitada = false;
    bool nfceHabilitada = false;
    bool pagamentoIntegradoHabilitado = false;
    bool ordemPagamentoHabilitado = false;
    bool pixHabilitado = false;
    bool habilitadoPixPdv = false;
    bool catalogoOnlineHabilitado = false;
    bool menuDigitalHabilitado = false;
    bool ifoodHabilitado = false;
    bool mesasComandasHabilitado = false;
    bool impressoraHabilitada = false;
    bool balancaCheckoutConfigHabilitado = false;
    bool configBalancaEtiquetadoraHabilitado = false;
    bool rovixHabilitado = false;
    bool contaDigitalHabilitado = false;
    bool autoatendimentoHabilitado = false;
    bool configDorvakHabilitado = false;

    static ConfiguracoesResumoDto fromMap(const QVariantMap& map);

    bool operator==(const ConfiguracoesResumoDto&) const = default;
};
