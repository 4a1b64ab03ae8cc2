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
    // The 17 keys the service reads, in its order: amounts in floating form (0.0), absent
    // values as null. The serial is not written: the service knows its POS by `idPOS`.
    ContractJson::Json toJson() const;
};
