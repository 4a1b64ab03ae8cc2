#pragma once

#include <nlohmann/json.hpp>

#include "app/modules/pagamento_integrado/dtos/cliente_hub_dto.h"
#include "app/modules/pagamento_integrado/dtos/pagamento_hub_dto.h"
#include "app/modules/pagamento_integrado/dtos/pagamento_hub_eventos_dto.h"
#include "app/modules/pagamento_integrado/dtos/pos_hub_dto.h"
#include "app/modules/pagamento_integrado/dtos/transacao_hub_dto.h"

// The JSON objects the payment hub carries inside its envelope: keys in the hub's order,
// amounts always with decimals, date-times in local time with milliseconds and no zone, absent
// values as null. A reader throws FormatException when a required key is missing or of another
// JSON type, so the whole message is dropped.
namespace PagamentoHubMensagens {

nlohmann::ordered_json toJson(const PDVHubDto& pdv);
nlohmann::ordered_json toJson(const ClienteHubDto& cliente);
// The link request for the app that shows `codigoVinculacao`.
nlohmann::ordered_json vinculacaoToJson(const ClienteHubDto& cliente, const QString& codigoVinculacao);
nlohmann::ordered_json toJson(const PagamentoHubDto& pagamento);
nlohmann::ordered_json toJson(const TransacaoHubDto& transacao);
nlohmann::ordered_json toJson(const POSHubDto& pos);

PDVHubDto pdvFromJson(const nlohmann::ordered_json& json);
TransacaoHubDto transacaoFromJson(const nlohmann::ordered_json& json);
POSHubDto posFromJson(const nlohmann::ordered_json& json);
PagamentoAvisoHubDto avisoFromJson(const nlohmann::ordered_json& json);
PagamentoErroHubDto erroFromJson(const nlohmann::ordered_json& json);
StatusPagamentoHubDto statusFromJson(const nlohmann::ordered_json& json);

// "2026-01-02T10:00:00.000".
QString dataHoraToJson(const QDateTime& dataHora);

}  // namespace PagamentoHubMensagens
