/*
 * Converts a transfer between two sales to and from JSON, leaving the shape of each sale to
 * VendaContract. Writing passes the device id to both contracts; reading demands both sales and
 * fails at the first one absent.
 */
#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_transferencia.h"

#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "pkg_utils/exceptions/app_exception.h"

nlohmann::ordered_json VendaTransferencia::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["vendaOrigem"] = VendaContract(vendaOrigem, idDispositivo).toJson();
    json["vendaDestino"] = VendaContract(vendaDestino, idDispositivo).toJson();
    return json;
}

VendaTransferencia VendaTransferencia::fromJson(const nlohmann::ordered_json& json) {
    const auto ler = [&](const char* chave) -> VendaDto {
        const auto it = json.is_object() ? json.find(chave) : json.end();
        // A body that is not an object, a missing key and an explicit null all end in this
        // exception, before the contract reads anything.
        if (it == json.end() || it->is_null())
            throw AppException(QStringLiteral("Houve um erro ao retornar os dados da nuvem."));
        VendaContract contrato;
        contrato.fromJson(*it);
        return *contrato.record();
    };
    VendaTransferencia transferencia;
    transferencia.vendaOrigem = ler("vendaOrigem");
    transferencia.vendaDestino = ler("vendaDestino");
    return transferencia;
}
