/*
 * Renames the key "idPos" to "idPOS" in the 200 answers of OrdemPagamentoConfigPos, in a single
 * record or in each record of a list. Only the response body is rewritten, not the stored record.
 */
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

namespace fake_centralized_base_ordem_pagamento {
namespace {

using Json = nlohmann::ordered_json;

// The record with its "idPos" key named "idPOS", in the same place.
void comIdPOS(Json& record) {
    if (!record.is_object() || !record.contains("idPos")) return;
    Json renomeado = Json::object();
    // ordered_json keeps keys in insertion order, so the object is rebuilt key by key; erasing the
    // old key and adding the new one would move it to the end.
    for (auto it = record.begin(); it != record.end(); ++it) renomeado[it.key() == "idPos" ? "idPOS" : it.key()] = it.value();
    record = std::move(renomeado);
}

}  // namespace
}  // namespace fake_centralized_base_ordem_pagamento

LoopbackResponse FakeCentralizedBaseStore::inPosAnswerForm(const QString& endPoint, LoopbackResponse response) const {
    namespace f = fake_centralized_base_ordem_pagamento;
    if (endPoint != QLatin1String("OrdemPagamentoConfigPos") || response.status != 200) return response;
    f::Json body = f::Json::parse(response.body.constData(), response.body.constData() + response.body.size(), nullptr, false);
    if (body.is_array())
        for (f::Json& record : body) f::comIdPOS(record);
    else
        f::comIdPOS(body);
    response.body = QByteArray::fromStdString(body.dump());
    return response;
}
