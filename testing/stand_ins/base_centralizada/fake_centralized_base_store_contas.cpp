/*
 * Counts the held accounts that belong to no sale, and separately rewrites whole floating numbers
 * of a record as integers; neither changes the stored records.
 */
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

#include <cmath>

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerContas(const Entity& entity, const LoopbackRequest& request,
                                                                       const QStringList& parts) {
    // Any other method or path gets no answer, which leaves the request to the caller.
    if (parts.size() != 2 || parts[0] != QLatin1String("contaPagarReceber") ||
        parts[1] != QLatin1String("count-sem-venda") || request.method != QLatin1String("GET"))
        return std::nullopt;
    qint64 semVenda = 0;
    for (const Json& conta : entity.records) {
        const auto venda = conta.find("idVenda");
        // A missing "idVenda" counts like a null one.
        if (venda == conta.end() || venda->is_null()) ++semVenda;
    }
    return jsonAnswer(200, {{"value", semVenda}});
}

FakeCentralizedBaseStore::Json FakeCentralizedBaseStore::comNumerosIntegrais(const Json& record) {
    if (record.is_number_float()) {
        const double valor = record.get<double>();
        // 3.0 becomes 3, while 2.5 keeps its fraction and comes back as it was.
        return std::trunc(valor) == valor ? Json(static_cast<long long>(valor)) : record;
    }
    if (!record.is_structured()) return record;
    Json copia = record;
    // Only values are replaced, so keys and their order stay.
    for (auto it = copia.begin(); it != copia.end(); ++it) *it = comNumerosIntegrais(*it);
    return copia;
}
