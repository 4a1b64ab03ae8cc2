/*
 * Builds the options of a pizza's groups, converts them to and from JSON and derives the product
 * each one points to. `nova` gives every option its ids, status and code, and each builder then
 * adds what its kind needs. A size carries no price of its own: the flavour's price sits in
 * context modifiers, one per size, which point to the size by its option id. Sizes must therefore
 * be built first, and the same size objects must be both sent and passed to `montarTopping`.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/option_pizza_ifood.h"

#include <QUuid>
#include <limits>

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

namespace option_pizza_ifood {

const QString kAvailable = QStringLiteral("AVAILABLE");

QString novoUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString idDe(const IBaseDto& registro) { return registro.base ? registro.base->id : QString(); }

// Draws two separate ids, one for the option and one for its product. The code is the prefix
// followed by the record's id, such as "T" and "p1" giving "Tp1"; a record without base fields
// leaves the prefix alone.
OptionPizzaIFood nova(const QString& prefixo, const QString& id, std::optional<Price> price, const QString& label) {
    OptionPizzaIFood opcao;
    opcao.id = novoUuid();
    opcao.status = kAvailable;
    opcao.productId = novoUuid();
    opcao.price = price;
    opcao.externalCode = prefixo + id;
    opcao.label = label;
    return opcao;
}

}  // namespace option_pizza_ifood

OptionPizzaIFood OptionPizzaIFood::montarSize(const ProdutoDto& produto) {
    using namespace option_pizza_ifood;
    OptionPizzaIFood opcao = nova(QStringLiteral("T"), idDe(produto), Price{0.0, std::nullopt}, produto.descricao);
    const int limite = produto.multissabor ? produto.multissabor->limiteSabores.value_or(1) : 1;
    QList<int> fracoes;
    // A limit of 3 gives 1, 2, 3 and no limit gives just 1. A limit of 0 skips the loop, and the
    // list is still set, so the JSON shows [] and not null.
    for (int n = 1; n <= limite; ++n) fracoes << n;
    opcao.fractions = fracoes;
    return opcao;
}

// The add-on item's price is the option's own price, and a null description is replaced by "Massa"
// as the label.
OptionPizzaIFood OptionPizzaIFood::montarCrust(const ProdComplementoItemDto& item) {
    using namespace option_pizza_ifood;
    return nova(QStringLiteral("M"), idDe(item), Price{item.preco, std::nullopt},
                item.descricao.isNull() ? QStringLiteral("Massa") : item.descricao);
}

OptionPizzaIFood OptionPizzaIFood::montarEdge(const ProdComplementoItemDto& item) {
    using namespace option_pizza_ifood;
    return nova(QStringLiteral("B"), idDe(item), Price{item.preco, std::nullopt},
                item.descricao.isNull() ? QStringLiteral("Borda") : item.descricao);
}

OptionPizzaIFood OptionPizzaIFood::montarTopping(const ProdComposicaoItemDto& sabor, const QString& idProdutoComposto,
                                                 const std::optional<QString>& idProduto,
                                                 const QList<OptionPizzaIFood>& tamanhos) {
    using namespace option_pizza_ifood;
    const ProdutoDto semProduto;
    // An empty product stands in when the flavour's product is not loaded, so the lines below need
    // no null checks. The reference binds to either one without copying, and both outlive its use.
    const ProdutoDto& produto = sabor.produtoItem ? *sabor.produtoItem : semProduto;
    OptionPizzaIFood opcao = nova(QStringLiteral("S"), idDe(sabor), std::nullopt, produto.descricao);
    // The ids drawn by `nova` are replaced: option and product share the given id. Without one the
    // option has no id, and only the product gets a new one.
    opcao.id = idProduto;
    opcao.productId = idProduto.value_or(novoUuid());
    opcao.description = produto.descricaoDetalhada.isNull() ? QString(QLatin1String("")) : produto.descricaoDetalhada;
    QList<ContextModifierIFood> modificadores;
    for (const OptionPizzaIFood& tamanho : tamanhos) {
        ContextModifierIFood modificador;
        modificador.parentOptionId = tamanho.id;
        modificador.catalogContext = QStringLiteral("DEFAULT");
        // The size is recognised by its code, so the "T" here must match the prefix used in
        // `montarSize`. For a flavour of "p1" among the sizes "Tp1" and "Tp2", the first modifier
        // is available and the second unavailable, both at the flavour's price.
        modificador.status = tamanho.externalCode == QStringLiteral("T") + idProdutoComposto ? kAvailable
                                                                                           : QStringLiteral("UNAVAILABLE");
        modificador.price = Price{produto.precoIFood(), std::nullopt};
        modificadores << modificador;
    }
    opcao.contextModifiers = modificadores;
    return opcao;
}

// Keys are written in the order they are added, so moving a line changes the text sent. A missing
// price leaves its key out, while missing fractions are written as null.
nlohmann::ordered_json OptionPizzaIFood::toJson() const {
    nlohmann::ordered_json json{{"id", IFoodJson::emJson(id)}, {"status", IFoodJson::emJson(status)},
                                {"productId", IFoodJson::emJson(productId)}};
    if (price) json["price"] = price->toJson();
    if (fractions) {
        json["fractions"] = nlohmann::ordered_json::array();
        for (int fracao : *fractions) json["fractions"].push_back(fracao);
    } else {
        json["fractions"] = nullptr;
    }
    json["externalCode"] = IFoodJson::emJson(externalCode);
    json["index"] = IFoodJson::emJson(index);
    IFoodJson::listaSePresente(json, "contextModifiers", contextModifiers);
    return json;
}

// The label and description are not part of an option's JSON and keep their defaults here.
OptionPizzaIFood OptionPizzaIFood::fromJson(const nlohmann::ordered_json& json) {
    const IFoodJson::Leitor& l = IFoodJson::campos;
    OptionPizzaIFood opcao;
    opcao.id = l.texto(json, "id");
    opcao.status = l.texto(json, "status");
    opcao.productId = l.texto(json, "productId");
    if (const nlohmann::ordered_json* price = IFoodJson::campo(json, "price")) opcao.price = Price::fromJson(*price);
    if (const nlohmann::ordered_json* fracoes = IFoodJson::campo(json, "fractions")) {
        if (!fracoes->is_array()) l.tipoInvalido("fractions");
        QList<int> lidas;
        for (const nlohmann::ordered_json& fracao : *fracoes) {
            // Whole numbers only: 1.5 is refused. The value is then checked against the range of
            // int before it is narrowed, so an oversized number cannot turn into another fraction.
            if (!fracao.is_number_integer() || !IFoodJson::inteiroQueCabe(fracao)) l.tipoInvalido("fractions");
            const qint64 valor = fracao.get<qint64>();
            if (valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max()) l.tipoInvalido("fractions");
            lidas << int(valor);
        }
        opcao.fractions = lidas;
    }
    opcao.externalCode = l.texto(json, "externalCode");
    opcao.index = l.inteiro(json, "index");
    opcao.contextModifiers = l.lista<ContextModifierIFood>(json, "contextModifiers");
    return opcao;
}

// Uses the option's own product id, which keeps option and product linked; the option groups are
// left unset.
ProductPizzaIFood OptionPizzaIFood::toProduct() const {
    ProductPizzaIFood produto;
    produto.id = productId;
    produto.externalCode = externalCode;
    produto.name = label;
    produto.description = description;
    return produto;
}
