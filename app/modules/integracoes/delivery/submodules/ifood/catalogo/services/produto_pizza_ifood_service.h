#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/pizza_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/api_sincronizacao_ifood_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_item_service.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"

// A pizza found in one of the catalogue's pizza categories.
struct ProductCategoryItemIFoodContract {
    std::optional<QString> id;
    std::optional<QString> productId;
};

// The pizzas of the merchant's catalogue: a subgroup's multi-flavour products sent as one pizza,
// and taking them all off the catalogue.
class ProdutoPizzaIFoodService : public ApiSincronizacaoIFoodService {
public:
    ProdutoPizzaIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao, std::shared_ptr<ProdutoService> produtos,
                             std::shared_ptr<ProdComposicaoItemService> composicaoItens,
                             std::shared_ptr<ProdGrupoService> grupos, ApiIFood::Limites limites = ApiIFood::kLimites);

    // Sends the subgroup's pizza: each flavour's product first (the one the marketplace already
    // holds under the flavour's code is used again, so no run leaves products nothing offers,
    // and updated when its name or description changed here), then the whole pizza in one
    // request. The first send stores the pizza's ids on the subgroup; the flavours' option ids
    // are stored whenever they change. A conflict, a server failure (even one that outlasts the
    // client's retries) or a concurrent change refused by the marketplace is answered as the
    // error text of this subgroup instead of being raised; anything else is raised. `produtos`
    // carry their loaded flavours. Not reentrant: one run at a time.
    QStringList sincronizar(const ProdComplementoDto& borda, const ProdComplementoDto& massa, const QList<ProdutoDto>& produtos,
                            const ProdSubgrupoDto& subgrupo);

    // One entry per pizza category ("template" beginning with "PIZZA") that lists items: the
    // category and the product of its last item, the pizza item itself.
    QList<ProductCategoryItemIFoodContract> getAllProductCategoryItemFromApi() const;
    void deleteInApi(const QString& categoryId, const QString& productId) const;
    // Takes every pizza out of its category, then forgets the pizza ids here.
    void limparBase() const;

private:
    // A flavour product the marketplace holds, with the texts it shows.
    struct SaborNaLoja {
        QString id;
        QString name;
        QString description;
    };
    // The marketplace's flavour products by their external code, every page of them.
    QHash<QString, SaborNaLoja> produtosDeSaborNaLoja() const;
    void criarProdutosDeSabor(const PizzaIFood& sabores);
    void enviarPizza(const ProdComplementoDto& borda, const ProdComplementoDto& massa, const QList<ProdutoDto>& produtos,
                     const ProdSubgrupoDto& subgrupo) const;
    // The live group of the subgroup, re-read, and the subgroup's place in it.
    std::optional<ProdGrupoDto> grupoDe(const ProdSubgrupoDto& subgrupo, ProdSubgrupoDto** noGrupo) const;

    std::shared_ptr<ProdutoService> produtos_;
    std::shared_ptr<ProdComposicaoItemService> composicaoItens_;
    std::shared_ptr<ProdGrupoService> grupos_;
    // The flavour products of the call in progress, in flavour order.
    QStringList idsSabores_;
};
