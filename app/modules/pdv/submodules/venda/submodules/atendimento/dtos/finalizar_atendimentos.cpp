/*
 * Builds the request body that closes several services into one sale, each sale written through
 * VendaContract with the same device id.
 */
#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/finalizar_atendimentos.h"

#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"

nlohmann::ordered_json FinalizarAtendimentos::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["venda"] = VendaContract(venda, idDispositivo).toJson();
    // Set before the loop so that an empty list still yields [] instead of a missing key.
    json["vendasADeletar"] = nlohmann::ordered_json::array();
    for (const VendaDto& finalizada : vendasFinalizadas)
        json["vendasADeletar"].push_back(VendaContract(finalizada, idDispositivo).toJson());
    return json;
}
