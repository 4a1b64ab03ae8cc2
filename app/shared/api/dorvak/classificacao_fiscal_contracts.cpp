/*
 * Turns the classification contracts into the JSON the service is sent, and reads its answers back
 * into structs. The writers share the helpers of the inner namespace, so product lists, the
 * customer's keys and the invoice's dates and numbers each take one form. The readers leave the
 * type checks of single keys to DorvakJson and build on each other: a summary reads its lines, a
 * line reads its card first. A type error in one line therefore fails the whole summary.
 */
#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"

#include "app/shared/api/dorvak/dorvak_json.h"

namespace classificacao_fiscal_contracts {
namespace {

// Starts from an explicit array, so an empty list is written as [] and not as the null of a
// default-constructed value.
nlohmann::ordered_json produtosJson(const QList<ProdutoDorvakContract>& produtos) {
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const ProdutoDorvakContract& produto : produtos) lista.push_back(produto.toJson());
    return lista;
}

// The keys every demonstration starts with, in the service's order.
nlohmann::ordered_json demonstracaoJson(const ClassificacaoFiscalDemonstracao& cliente) {
    return {{"uf", cliente.uf.toStdString()},
            {"regimeTributario", EnumRegimeTributarioDorvakHelper::value(cliente.regimeTributario).toStdString()},
            {"cpfCnpj", cliente.cpfCnpj.toStdString()},
            {"idClientePortal", cliente.idClientePortal.toStdString()},
            {"quantidadeProdutosBaseCliente", cliente.quantidadeProdutosBaseCliente}};
}

// The text names no zone: the instant is moved to this machine's zone and the offset is dropped,
// so 12:30 UTC on a machine at UTC-3 ends in "T09:30:00.000". An invalid date, such as a default
// QDateTime, becomes null.
nlohmann::ordered_json dataHoraLocal(const QDateTime& quando) {
    if (!quando.isValid()) return nullptr;
    return quando.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
}

// Zero is a value: 0 is written as 0, and only an absent number as null.
nlohmann::ordered_json inteiroOuNulo(const std::optional<int>& numero) {
    return numero ? nlohmann::ordered_json(*numero) : nlohmann::ordered_json();
}

}  // namespace
}  // namespace classificacao_fiscal_contracts

ClassificacaoFiscalProdutoResponseContract ClassificacaoFiscalProdutoResponseContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace DorvakJson;
    // Positional: the order must follow the struct's fields, since two texts swapped here would
    // still compile.
    return {requiredText(json, "titulo"),        requiredText(json, "subtitulo"),
            requiredText(json, "corFundo"),      requiredText(json, "corTitulo"),
            requiredText(json, "corSubtitulo"),  optionalText(json, "icone"),
            optionalText(json, "nomeBotao"),     optionalText(json, "urlRedirecionamento"),
            optionalText(json, "corBotao")};
}

ClassificacaoFiscalItemResponseContract ClassificacaoFiscalItemResponseContract::fromJson(const nlohmann::ordered_json& json) {
    ClassificacaoFiscalItemResponseContract item;
    // Fills the inherited card alone through the base reference; the two fields of the line itself
    // follow.
    static_cast<ClassificacaoFiscalProdutoResponseContract&>(item) = ClassificacaoFiscalProdutoResponseContract::fromJson(json);
    item.quantidade = DorvakJson::optionalInteger(json, "quantidade");
    item.corQuantidade = DorvakJson::optionalText(json, "corQuantidade");
    return item;
}

ClassificacaoFiscalResponseContract ClassificacaoFiscalResponseContract::fromJson(const nlohmann::ordered_json& json) {
    // Accepted as texts or none, not kept.
    DorvakJson::optionalText(json, "urlRedirecionamento");
    // The result is dropped but the call checks the type: a number under this key fails the
    // answer, however good its lines are.
    DorvakJson::optionalText(json, "nomeBotao");
    ClassificacaoFiscalResponseContract resposta;
    const auto itens = json.find("itens");
    if (itens == json.end() || itens->is_null()) return resposta;
    // An object here is refused, although it could be iterated too.
    if (!itens->is_array()) throw DorvakJson::TypeException(QStringLiteral("itens"));
    for (const nlohmann::ordered_json& item : *itens) resposta.itens.append(ClassificacaoFiscalItemResponseContract::fromJson(item));
    return resposta;
}

nlohmann::ordered_json NotaEntradaDorvakContract::toJson() const {
    using namespace classificacao_fiscal_contracts;
    return {{"chaveAcesso", DorvakJson::orNull(chaveAcesso)},
            {"serie", inteiroOuNulo(serie)},
            {"numero", inteiroOuNulo(numero)},
            {"emissaoEm", dataHoraLocal(emissaoEm)},
            {"entradaEm", dataHoraLocal(entradaEm)},
            {"nomeFornecedor", DorvakJson::orNull(nomeFornecedor)},
            {"cnpjFornecedor", DorvakJson::orNull(cnpjFornecedor)}};
}

nlohmann::ordered_json ClassificacaoFiscalNotaEntradaContract::toJson() const {
    return {{"notaEntrada", notaEntrada.toJson()}, {"produtos", classificacao_fiscal_contracts::produtosJson(produtos)}};
}

nlohmann::ordered_json ClassificacaoFiscalProdutoDemonstracaoContract::toJson() const {
    nlohmann::ordered_json json = classificacao_fiscal_contracts::demonstracaoJson(cliente);
    // ordered_json keeps the order of insertion, so "produto" follows the customer's keys.
    json["produto"] = produto.toJson();
    return json;
}

nlohmann::ordered_json ClassificacaoFiscalNotaEntradaDemonstracaoContract::toJson() const {
    nlohmann::ordered_json json = classificacao_fiscal_contracts::demonstracaoJson(cliente);
    json["produtos"] = classificacao_fiscal_contracts::produtosJson(produtos);
    json["origemAplicacao"] = "Oskel";
    return json;
}
