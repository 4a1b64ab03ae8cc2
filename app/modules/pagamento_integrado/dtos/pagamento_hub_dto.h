#pragma once

#include <QString>
#include <optional>

#include "app/modules/pagamento_integrado/dtos/pdv_hub_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "pkg_pos/src/pos_enums.h"

// A charge request sent through the payment hub to a POS app, and the request to abort it.
struct PagamentoHubDto {
    // Filled by the hub connection as it sends the request.
    QString serialPOS;
    QString serialCliente;
    QString origemConexaoId;
    double valor = 0;
    // The stored value of the payment method.
    int tipo = 0;
    // The payment's id: the transaction that comes back must carry it.
    QString codigoExterno;
    std::optional<EnumTipoParcelamentoPos> tipoParcelamento;
    int numeroParcelas = 1;
    // Filled by the hub connection for a charge; an abort carries the charge's.
    std::optional<PDVHubDto> pdv;
    std::optional<EnumTipoVenda> tipoVenda;
};
