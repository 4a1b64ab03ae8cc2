#pragma once

#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "pkg_pos/src/pos_enums.h"

// A charge request sent through the payment hub to a POS app.
struct PagamentoHubDto {
    double valor = 0;
    // The stored value of the payment method.
    int tipo = 0;
    // The payment's id: the transaction that comes back must carry it.
    QString codigoExterno;
    std::optional<EnumTipoParcelamentoPos> tipoParcelamento;
    int numeroParcelas = 1;
    std::optional<EnumTipoVenda> tipoVenda;
};
