#pragma once

#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_composicao_item/contracts/prod_composicao_item_contract.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/services/i_prod_composicao_item_sinc_service.h"

class ProdComposicaoItemSincService
    : public BaseSincService<ProdComposicaoItemDto, ProdComposicaoItemContract, ProdComposicaoItemRepositoryLocal>,
      public IProdComposicaoItemSincService {
public:
    using BaseSincService::BaseSincService;

    QString endPoint() const override { return QStringLiteral("ComposicoesItens"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("itens composição"); }

    std::optional<ProdComposicaoItemDto> post(const ProdComposicaoItemDto& item) override {
        return BaseSincService::post(item).record();
    }
    std::optional<ProdComposicaoItemDto> put(const ProdComposicaoItemDto& item) override {
        return BaseSincService::put(item).record();
    }
    QList<ProdComposicaoItemDto> updatePatch(const JsonPatchDocument& documento) override { return registrosDoPatch(documento); }
};
