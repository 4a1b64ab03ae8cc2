#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerProdutos(const LoopbackRequest& request,
                                                                          const QStringList& parts) {
    if (parts.size() != 2 || parts[0] != QLatin1String("produtos") || parts[1] != QLatin1String("atualizar-sequencia-codigo"))
        return std::nullopt;
    if (request.method != QLatin1String("POST")) return std::nullopt;
    LoopbackResponse semConteudo;
    semConteudo.status = 204;
    return semConteudo;
}
