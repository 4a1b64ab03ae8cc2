#pragma once

#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/api_sincronizacao_ifood_service.h"

// The version of the merchant's catalogue at the marketplace; the menu is sent only to "v2".
class VersaoIFoodService : public ApiSincronizacaoIFoodService {
public:
    using ApiSincronizacaoIFoodService::ApiSincronizacaoIFoodService;

    // The version as the marketplace names it ("v1", "v2").
    QString atual() const;
    // Asks the marketplace to move the catalogue to the current version, dropping what the old
    // one held; the answer says nothing the run needs.
    void atualizar() const;
};
