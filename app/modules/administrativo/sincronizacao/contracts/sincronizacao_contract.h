#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/administrativo/sincronizacao/dtos/sincronizacao_dto.h"

// One entry of the company's change feed as the centralised base writes it:
// {"id", "dataHora", "nomeEntidade", "idEntidade", "idDispositivo", "operacao"}, the
// operation as its code (insert 0, update 1, delete 2).
class SincronizacaoContract : public ISincContract<SincronizacaoDto> {
public:
    SincronizacaoContract(std::optional<SincronizacaoDto> data, QString idDispositivo)
        : ISincContract(std::move(data), std::move(idDispositivo)) {}

    // Throws ContractTypeException for an operation code it does not know (or one sent as
    // text) and for a missing entity name or id.
    SincronizacaoContract& fromJson(const nlohmann::ordered_json& json) override;
    // Throws ContractTypeException for an operation outside the three.
    nlohmann::ordered_json toJson() const override;

    // The feed entry's id as the integer the device keeps as its last applied one; 0 for an
    // entry without one.
    qint64 idComoInteiro() const;

    static int codigoOperacao(const QString& operacao);
    static QString operacaoDoCodigo(int codigo);
};
