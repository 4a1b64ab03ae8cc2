#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "pkg_pos/src/pos_enums.h"

// The card transaction of a payment made on the POS (the name is the service's own spelling).
class OrdemPamentoTransacaoDto {
public:
    std::optional<int> id;
    std::optional<int> idPagamento;
    QString idTransacaoPOS;
    QString codigoAutorizacao;
    QString codigoTransacao;
    double valor = 0;
    QString nsu;
    // Read from "tipoParcelamento"; 0 or absent matches no type.
    std::optional<EnumTipoParcelamentoPos> tipoParcelamentoPos;
    int parcelas = 0;
    QString cnpjInstituicaoFinanceira;
    QString nomeAdquirente;
    int bandeiraCartao = 0;
    QString serialDispositivo;

    static OrdemPamentoTransacaoDto fromJson(const ContractJson::Json& json);
    // Every key in the service's order; absent values as null, amounts in floating form.
    ContractJson::Json toJson() const;
};
