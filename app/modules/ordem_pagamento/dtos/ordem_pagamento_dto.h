#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_item_dto.h"
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_pagamento_dto.h"
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_taxa_dto.h"

// A request to charge a sale on a POS terminal, as the payment-order service holds it.
class OrdemPagamentoDto {
public:
    // The order number at the service; none until the service has answered.
    std::optional<int> id;
    // Serial of the POS that holds the order, read from the nested "pos" object.
    QString serial;
    int idPOS = 0;
    QDateTime dataHoraCriada;
    // Empty while the order is pending.
    QDateTime dataHoraFinalizada;
    // The sale the order charges, so the service can tell one sale's orders apart.
    QString idVenda;
    QString titulo;
    QString subtitulo;
    QString nomeCliente;
    QString cpfCnpjCliente;
    QString enderecoCliente;
    QString telefoneCliente;
    QString observacoes;
    QList<OrdemPagamentoItemDto> itens;
    double desconto = 0;
    double acrescimo = 0;
    double total = 0;
    QList<OrdemPagamentoPagamentoDto> pagamentos;
    QList<OrdemPagamentoTaxaDto> taxas;

    // A key that is missing or of another type fails with ContractTypeException.
    static OrdemPagamentoDto fromJson(const ContractJson::Json& json);
    // The order as it is sent to be created: no id or times yet, money as numbers with
    // decimals (10.0), the terminal under "pos".
    nlohmann::ordered_json toJson() const;
};
