#pragma once

#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento_item/contracts/complemento_item_contract.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/services/i_complemento_item_sinc_service.h"

// The items travel whole inside their add-on groups at the initial loads; only a single item
// changed by the counter's quick dialog or the feed travels on its own.
class ComplementoItemSincService
    : public BaseSincService<ProdComplementoItemDto, ComplementoItemContract, ProdComplementoItemRepositoryLocal>,
      public IComplementoItemSincService {
public:
    using BaseSincService::BaseSincService;

    QString endPoint() const override { return QStringLiteral("ComplementosItens"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("itens de complementos"); }

    std::optional<ProdComplementoItemDto> post(const ProdComplementoItemDto& item) override {
        return BaseSincService::post(item).record();
    }
    QList<ProdComplementoItemDto> updatePatch(const JsonPatchDocument& documento) override { return registrosDoPatch(documento); }

    void enviarCargaInicial(LoadingDialogController&) override {}
    void buscarCargaInicial(LoadingDialogController&) override {}
};
