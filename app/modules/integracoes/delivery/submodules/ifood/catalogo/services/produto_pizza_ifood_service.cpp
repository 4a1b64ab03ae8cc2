/*
 * Turns a subgroup's multi-flavour products into one marketplace pizza, in two stages that must
 * run in order. First each flavour gets a product of its own, reused by code or created, and the
 * ids are gathered in idsSabores_; then the pizza is built from that list and sent whole. The
 * answer carries the ids that later runs need, which go back to the subgroup and to the flavours'
 * composition items. A separate path lists the pizza categories and takes their pizzas out.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/produto_pizza_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

namespace produto_pizza_ifood_service {

const QString kProdutos = QStringLiteral("/catalog/v2.0/merchants/:merchant_id/products");
const QString kProduto = kProdutos + QStringLiteral("/:product_id");
// Serves both as the limit sent with each request and as the measure of a full page when deciding
// whether to go on, so the two cannot drift apart.
constexpr int kPorPagina = 200;

// A text of a catalogue record, where a missing or null one reads as empty.
QString textoOuVazio(const nlohmann::ordered_json& registro, const char* chave) {
    return IFoodJson::campos.texto(registro, chave).value_or(QString());
}

// The marketplace's answers that leave this pizza for the next run instead of ending this one.
bool registravel(int status, const QString& mensagem) {
    // Takes 409 and the whole 5xx range whatever the text says; a 400 counts only with the phrase
    // below. So 503 is registered, while 404 or a 400 about a bad field is raised.
    if (status == 409 || (status >= 500 && status <= 599)) return true;
    return status == 400 && mensagem.toLower().contains(QLatin1String("is being concurrently modified"));
}

}  // namespace produto_pizza_ifood_service

ProdutoPizzaIFoodService::ProdutoPizzaIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                                   std::shared_ptr<ProdutoService> produtos,
                                                   std::shared_ptr<ProdComposicaoItemService> composicaoItens,
                                                   std::shared_ptr<ProdGrupoService> grupos, ApiIFood::Limites limites)
    : ApiSincronizacaoIFoodService(std::move(configuracao), limites),
      produtos_(std::move(produtos)),
      composicaoItens_(std::move(composicaoItens)),
      grupos_(std::move(grupos)) {}

QStringList ProdutoPizzaIFoodService::sincronizar(const ProdComplementoDto& borda, const ProdComplementoDto& massa,
                                                  const QList<ProdutoDto>& produtos, const ProdSubgrupoDto& subgrupo) {
    getConfig();
    // Must come before enviarPizza, which reads the ids this call leaves in idsSabores_.
    criarProdutosDeSabor(PizzaIFood::montarProdutosPizza(produtos, subgrupo));
    QStringList erros;
    const auto registrar = [&](const AppException& e) {
        erros << QStringLiteral("%1 - Subgrupo Pizza: %2. Erro: %3").arg(erros.size() + 1).arg(subgrupo.descricao, e.text());
        ProdSubgrupoDto* noGrupo = nullptr;
        if (std::optional<ProdGrupoDto> grupo = grupoDe(subgrupo, &noGrupo)) grupos_->saveOrUpdate(*grupo);
    };
    try {
        enviarPizza(borda, massa, produtos, subgrupo);
    } catch (const ApiIFoodException& e) {
        // A status outside registravel goes on to the caller with its type intact, and no error
        // text is returned for it.
        if (!produto_pizza_ifood_service::registravel(e.statusCode(), e.text())) throw;
        registrar(e);
    } catch (const ApiIFoodTimeoutException& e) {
        // A server failure that outlasted the client's retries is still the marketplace's own
        // answer, not silence.
        if (!produto_pizza_ifood_service::registravel(e.statusCode(), e.text())) throw;
        registrar(e);
    }
    return erros;
}

// Adds exactly one id per flavour, reused or new, so position n in idsSabores_ belongs to flavour
// n in sabores.products. Any branch that skipped a flavour without raising would break that match.
void ProdutoPizzaIFoodService::criarProdutosDeSabor(const PizzaIFood& sabores) {
    using produto_pizza_ifood_service::textoOuVazio;
    // The list is a member and outlives the call; without this, the ids of the previous subgroup
    // would be sent with this pizza.
    idsSabores_.clear();
    // With no flavours to match, the listing and its page requests are skipped.
    const QHash<QString, SaborNaLoja> naLoja = sabores.products.isEmpty() ? QHash<QString, SaborNaLoja>() : produtosDeSaborNaLoja();
    for (const ProductPizzaIFood& produto : sabores.products) {
        // A flavour without a code is looked up under the empty text. The map holds only codes
        // that begin with "S", so it finds nothing there and the flavour is created.
        if (const auto existente = naLoja.constFind(produto.externalCode.value_or(QString())); existente != naLoja.cend()) {
            // Works on a copy, since the flavour comes from a const list and the body must be
            // built with the id the marketplace already gave it. The texts compared below are
            // taken from that body, so they are the ones that would really be sent.
            ProductPizzaIFood atual = produto;
            atual.id = existente->id;
            const nlohmann::ordered_json corpo = atual.toJson(false);
            // A flavour renamed or redescribed here reads the same there, under the product the
            // pizza already points to.
            if (textoOuVazio(corpo, "name") != existente->name || textoOuVazio(corpo, "description") != existente->description)
                executarNaLoja(ApiIFoodMethod::put, produto_pizza_ifood_service::kProduto,
                               {{QStringLiteral(":product_id"), existente->id}}, corpo);
            idsSabores_ << existente->id;
            continue;
        }
        const nlohmann::ordered_json resposta =
            executarNaLoja(ApiIFoodMethod::post, produto_pizza_ifood_service::kProdutos, {}, produto.toJson(false));
        const std::optional<QString> id =
            resposta.is_object() ? ProductPizzaIFood::fromJson(resposta).id : std::optional<QString>();
        // Raised rather than skipped, because the pizza cannot refer to a flavour product whose id
        // is unknown.
        if (!id || id->trimmed().isEmpty())
            throw ApiIFoodException(QStringLiteral("Erro ao vincular produto de sabor de uma Pizza multi-sabor."));
        idsSabores_ << *id;
    }
}

// Reads page after page until one is empty, one is short, or the announced count is covered. Only
// entries with a usable id are kept, so a hit in the map can be put into an address as it is.
QHash<QString, ProdutoPizzaIFoodService::SaborNaLoja> ProdutoPizzaIFoodService::produtosDeSaborNaLoja() const {
    using produto_pizza_ifood_service::kPorPagina;
    using produto_pizza_ifood_service::textoOuVazio;
    QHash<QString, SaborNaLoja> porCodigo;
    for (int pagina = 1;; ++pagina) {
        const nlohmann::ordered_json resposta = IFoodJson::campos.objeto(
            executarNaLoja(ApiIFoodMethod::get, produto_pizza_ifood_service::kProdutos, {}, std::nullopt,
                           {{QStringLiteral("limit"), QString::number(kPorPagina)}, {QStringLiteral("page"), QString::number(pagina)}}),
            "products");
        const nlohmann::ordered_json* elementos = IFoodJson::campo(resposta, "elements");
        if (elementos && !elementos->is_array()) IFoodJson::campos.tipoInvalido("elements");
        if (!elementos || elementos->empty()) break;
        for (const nlohmann::ordered_json& elemento : *elementos) {
            const nlohmann::ordered_json& produto = IFoodJson::campos.objeto(elemento, "elements");
            const QString codigo = IFoodJson::campos.texto(produto, "externalCode").value_or(QString());
            const QString id = IFoodJson::campos.texto(produto, "id").value_or(QString());
            // When two products share a code the first one listed wins, and later ones do not
            // replace it.
            if (codigo.startsWith(u'S') && !id.trimmed().isEmpty() && !porCodigo.contains(codigo))
                porCodigo.insert(codigo, {id, textoOuVazio(produto, "name"), textoOuVazio(produto, "description")});
        }
        const qint64 total = IFoodJson::campos.inteiro(resposta, "count").value_or(0);
        // With a count of 450, pages 1 and 2 cover 200 and 400 and the loop goes on; page 3 covers
        // 600 and ends it. The page number is widened before the multiplication so the product is
        // worked out in 64 bits.
        if (qint64(pagina) * kPorPagina >= total || qsizetype(elementos->size()) < kPorPagina) break;
    }
    return porCodigo;
}

// Expects idsSabores_ filled for this same subgroup. Ids are stored only after the answer has been
// read, so a refused request changes nothing here.
void ProdutoPizzaIFoodService::enviarPizza(const ProdComplementoDto& borda, const ProdComplementoDto& massa,
                                           const QList<ProdutoDto>& produtos, const ProdSubgrupoDto& subgrupo) const {
    ProdSubgrupoDto* noGrupo = nullptr;
    std::optional<ProdGrupoDto> grupo = grupoDe(subgrupo, &noGrupo);
    const PizzaIFood enviada = PizzaIFood::montarPizza(idsSabores_, borda, massa, produtos, subgrupo);
    const nlohmann::ordered_json resposta =
        executarNaLoja(ApiIFoodMethod::put, QStringLiteral("/catalog/v2.0/merchants/:merchant_id/items"), {}, enviada.toJson());
    // Null and {} both count as no answer. This is a plain AppException, which the handlers in
    // sincronizar do not catch, so it reaches the caller instead of becoming an error text.
    if (resposta.is_null() || (resposta.is_object() && resposta.empty()))
        throw AppException(QStringLiteral("Não foi possível sincronizar o produto do tipo pizza."));
    const PizzaIFood respondida = PizzaIFood::fromJson(IFoodJson::campos.objeto(resposta, "pizza"));

    // Only a subgroup without an item id takes the ids from the answer; later sends leave the
    // stored ones alone. The test reads the caller's subgroup, while the ids are written to the
    // re-read group, which is what gets saved.
    if (subgrupo.idItemPizzaIFood.trimmed().isEmpty() && respondida.item.id && grupo && noGrupo) {
        const auto idDoGrupo = [&respondida](TypeGroupPizzaIFood tipo) {
            const OptionGroupPizzaIFood* g = respondida.grupo(tipo);
            // An option group missing from the answer, or one without an id, stops here before
            // saveOrUpdate, so the subgroup is not stored with some of its ids.
            if (!g || !g->id) IFoodJson::campos.tipoInvalido("optionGroupType");
            return *g->id;
        };
        noGrupo->idItemPizzaIFood = *respondida.item.id;
        noGrupo->idItemProductPizzaIFood = respondida.item.productId;
        noGrupo->idProdSubgrupoIFood = respondida.item.categoryId.value_or(QString());
        noGrupo->idGrupoOpcoesTamanhosPizzaIFood = idDoGrupo(TypeGroupPizzaIFood::size);
        noGrupo->idGrupoOpcoesMassasPizzaIFood = idDoGrupo(TypeGroupPizzaIFood::crust);
        noGrupo->idGrupoOpcoesBordasPizzaIFood = idDoGrupo(TypeGroupPizzaIFood::edge);
        noGrupo->idGrupoOpcoesSaboresPizzaIFood = idDoGrupo(TypeGroupPizzaIFood::topping);
        grupos_->saveOrUpdate(*grupo);
    }

    // A flavour's option is found by its code ("S" and the composition item's id) among the
    // answered options; an answer without it keeps what was sent.
    QHash<QString, QString> opcaoPorCodigo;
    for (const OptionPizzaIFood& opcao : enviada.options)
        if (opcao.externalCode && opcao.id) opcaoPorCodigo.insert(*opcao.externalCode, *opcao.id);
    // Codes that were not sent are passed over. If "S12" went out with id A and comes back with id
    // B, the map ends up holding B for it.
    for (const OptionPizzaIFood& opcao : respondida.options)
        if (opcao.externalCode && opcao.id && opcaoPorCodigo.contains(*opcao.externalCode))
            opcaoPorCodigo.insert(*opcao.externalCode, *opcao.id);
    QList<ProdComposicaoItemDto> alterados;
    for (const ProdutoDto& produto : produtos) {
        if (!produto.multissabor) continue;
        // Each item is a copy, so the new id goes into the list to be saved and the caller's
        // products keep their old value.
        for (ProdComposicaoItemDto item : produto.multissabor->produtosComposicao) {
            const QString id = opcaoPorCodigo.value(QStringLiteral("S") + (item.base ? item.base->id : QString()));
            // Skips a flavour with no known option id, and one whose id is already stored, so a
            // run that changes no id writes nothing.
            if (id.isEmpty() || id == item.idToppingPizzaIFood) continue;
            item.idToppingPizzaIFood = id;
            alterados << item;
        }
    }
    if (!alterados.isEmpty()) composicaoItens_->updateIdIFood(alterados);
}

std::optional<ProdGrupoDto> ProdutoPizzaIFoodService::grupoDe(const ProdSubgrupoDto& subgrupo, ProdSubgrupoDto** noGrupo) const {
    *noGrupo = nullptr;
    if (subgrupo.idProdGrupo.isEmpty()) return std::nullopt;
    std::optional<ProdGrupoDto> grupo = grupos_->getById(subgrupo.idProdGrupo);
    if (!grupo) return std::nullopt;
    // The pointer handed out aims into this group's own list, which moves along with the returned
    // value. It is valid only while the caller keeps that group and leaves its list of subgroups
    // as it is. It stays null when no subgroup matches.
    for (ProdSubgrupoDto& s : grupo->prodSubgrupos)
        if (s.base && subgrupo.base && s.base->id == subgrupo.base->id) *noGrupo = &s;
    return grupo;
}

QList<ProductCategoryItemIFoodContract> ProdutoPizzaIFoodService::getAllProductCategoryItemFromApi() const {
    const nlohmann::ordered_json resposta =
        executarNaLoja(ApiIFoodMethod::get, QStringLiteral("/catalog/v2.0/merchants/:merchant_id/catalogs/:catalog_id/categories"));
    if (!resposta.is_array()) IFoodJson::campos.tipoInvalido("categories");
    QList<ProductCategoryItemIFoodContract> pizzas;
    for (const nlohmann::ordered_json& elemento : resposta) {
        const nlohmann::ordered_json& categoria = IFoodJson::campos.objeto(elemento, "categories");
        const nlohmann::ordered_json* modelo = IFoodJson::campo(categoria, "template");
        // A string is read by its value, because dump() would put a quote in front and the test
        // for "PIZZA" would fail. Any other type is compared in its JSON form, and a missing
        // template reads as empty and is passed over.
        const QString texto = !modelo ? QString()
                              : modelo->is_string() ? QString::fromStdString(modelo->get<std::string>())
                                                    : QString::fromStdString(modelo->dump());
        if (!texto.startsWith(QLatin1String("PIZZA")) || !categoria.contains("items")) continue;
        const nlohmann::ordered_json& itens = categoria["items"];
        ProductCategoryItemIFoodContract pizza{IFoodJson::campos.texto(categoria, "id"), std::nullopt};
        // An empty list still gives an entry, but with no product id; limparBase passes over such
        // entries.
        if (itens.is_array() && !itens.empty())
            pizza.productId = IFoodJson::campos.texto(IFoodJson::campos.objeto(itens.back(), "items"), "productId");
        pizzas << pizza;
    }
    return pizzas;
}

// Uses the same address as ItemIFoodService::deletar but does not absorb a 404; whatever the
// request raises goes to the caller.
void ProdutoPizzaIFoodService::deleteInApi(const QString& categoryId, const QString& productId) const {
    executarNaLoja(ApiIFoodMethod::del,
                   QStringLiteral("/catalog/v2.0/merchants/:merchant_id/categories/:category_id/products/:product_id"),
                   {{QStringLiteral(":category_id"), categoryId}, {QStringLiteral(":product_id"), productId}});
}

void ProdutoPizzaIFoodService::limparBase() const {
    for (const ProductCategoryItemIFoodContract& pizza : getAllProductCategoryItemFromApi())
        if (pizza.id && pizza.productId) deleteInApi(*pizza.id, *pizza.productId);
    // Runs after the last removal, so if one of them raises, the local pizza ids are kept.
    produtos_->removerTodosIdPizzaIFood();
}
