#pragma once

#include <nlohmann/json.hpp>

#include "app/modules/estoque/submodules/entrada/dtos/estoque_finalizacao_entrada_dto.h"

// The body with which a stock entry's finishing is posted to the centralised base; every record
// in it is written with the same device id. It is only ever sent, never read.
class EstoqueFinalizacaoEntradaContract {
public:
    EstoqueFinalizacaoEntradaContract(EstoqueFinalizacaoEntradaDto finalizacao, QString idDispositivo)
        : finalizacao_(std::move(finalizacao)), idDispositivo_(std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const;

private:
    EstoqueFinalizacaoEntradaDto finalizacao_;
    QString idDispositivo_;
};
