#pragma once

#include "app/shared/api/dorvak/dorvak_api.h"

// The tax-data service's synchronisation end points, through its signed client.
class SincronizacoesResource {
public:
    explicit SincronizacoesResource(DorvakApi& api) : api_(api) {}

    // "quantidadeSincronizacoes" of GET "/Sincronizacoes/Polling": the changes waiting.
    int polling() const {
        const nlohmann::ordered_json answer = api_.get(QStringLiteral("/Sincronizacoes/Polling"));
        const auto count = answer.is_object() ? answer.find("quantidadeSincronizacoes") : answer.end();
        if (count == answer.end() || !count->is_number_integer())
            throw AppException(QStringLiteral("Resposta do serviço fiscal sem a quantidade de sincronizações."));
        return count->get<int>();
    }

private:
    DorvakApi& api_;
};
