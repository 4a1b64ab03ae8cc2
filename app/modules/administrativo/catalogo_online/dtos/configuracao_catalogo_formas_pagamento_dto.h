#pragma once

#include <QList>

#include "app/modules/administrativo/catalogo_online/enums/enum_catalogo_forma_pagamento.h"

// Every way the online catalogue can be paid, as the three settings that offer one stand: the
// catalogue's own methods on delivery or pickup, the static PIX key and the digital account.
struct ConfiguracaoCatalogoFormasPagamentoDto {
    bool catalogoOnlineHabilitado = false;
    QList<EnumCatalogoFormaPagamento> formasPagamentoCatalogo;
    QList<EnumCatalogoFormaPagamento> formasPagamentoPix;
    QList<EnumCatalogoFormaPagamento> formasPagamentoContaDigital;

    bool nenhumaFormaPagamentoHabilitada() const {
        return formasPagamentoCatalogo.isEmpty() && formasPagamentoPix.isEmpty() && formasPagamentoContaDigital.isEmpty();
    }
};
