#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// A move of items between two table/tab sales, as exchanged with the centralised base.
struct VendaTransferencia {
    VendaDto vendaOrigem;
    VendaDto vendaDestino;
    QString idDispositivo;

    // {"vendaOrigem": contract, "vendaDestino": contract}, both with idDispositivo.
    nlohmann::ordered_json toJson() const;
    // The cloud's answer; without either sale: "Houve um erro ao retornar os dados da nuvem.".
    // The result has no device id.
    static VendaTransferencia fromJson(const nlohmann::ordered_json& json);
};
