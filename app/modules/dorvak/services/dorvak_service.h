#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/dorvak/dtos/produto_dorvak_dto.h"
#include "app/modules/dorvak/submodules/config_dorvak/services/config_dorvak_service.h"
#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"
#include "app/shared/api/dorvak/dorvak_api.h"

class ProdutoService;

// The store's side of the tax-data service: reads products for it, and asks it to classify
// one. Blocking: run it off the user-interface thread.
class DorvakService {
public:
    struct Dependencias {
        std::shared_ptr<DorvakApi> api;
        std::shared_ptr<ConfigDorvakService> config;
        std::shared_ptr<ProdutoService> produtos;
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        // The company's customer id in the maker's portal; none while it is not known.
        std::function<std::optional<qint64>()> idClientePortal;
        // The product's changes due from now on are dropped after a classification.
        std::function<QDateTime()> agora;
    };

    explicit DorvakService(Dependencias d) : d_(std::move(d)) {}

    // The card to show for a stored product: the service's own classification for a linked
    // store (whose product's pending changes then need not travel), a demonstration for a
    // store without the service's settings. "O Fenmar não está habilitado." when they say off.
    ClassificacaoFiscalProdutoResponseContract processarClassificacaoFiscalProduto(const QString& idProduto) const;

    // Whether the card may ask for a classification: the settings' `habilitado` where they
    // exist; none without them while a demonstration can be asked; false when it cannot, the
    // portal's customer id being unknown, so that no product shows a card that can only fail.
    std::optional<bool> classificacaoHabilitada() const;

    // The product as the service knows it.
    static ProdutoDorvakContract montaProdutoDorvakContract(const ProdutoDorvakDto& produto);

private:
    std::optional<qint64> idClientePortal() const { return d_.idClientePortal ? d_.idClientePortal() : std::nullopt; }
    ClassificacaoFiscalProdutoResponseContract classificarProdutoDemonstracao(const ProdutoDorvakContract& produto) const;

    Dependencias d_;
};
