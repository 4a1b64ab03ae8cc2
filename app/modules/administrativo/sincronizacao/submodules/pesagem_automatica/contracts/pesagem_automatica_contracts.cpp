#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/contracts/pesagem_automatica_contracts.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"

nlohmann::ordered_json PesagemAutomaticaProdutoContract::toJson() const {
    using namespace ContractJson;
    const PesagemAutomaticaProdutoDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    json["dataHoraUltimaAlteracao"] = dataHora(r.base ? r.base->dataHoraUltimaAlteracao : QDateTime());
    escreverIdDispositivo(json, idDispositivo_);
    json["idProdutoVendido"] = texto(r.idProdutoVendido);
    json["produtoPrincipal"] = r.produtoPrincipal;
    json["idPesagemAutomaticaConfig"] = texto(r.idPesagemAutomaticaConfig);
    return json;
}

PesagemAutomaticaProdutoContract& PesagemAutomaticaProdutoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "PesagemAutomaticaProdutoContract");
    PesagemAutomaticaProdutoDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.idProdutoVendido = l.textoObrigatorio("idProdutoVendido");
    r.produtoPrincipal = l.flagObrigatorio("produtoPrincipal");
    r.idPesagemAutomaticaConfig = l.textoObrigatorio("idPesagemAutomaticaConfig");
    r.descricaoProduto = QStringLiteral("");
    record_ = r;
    return *this;
}

nlohmann::ordered_json PesagemAutomaticaConfigContract::toJson() const {
    using namespace ContractJson;
    const PesagemAutomaticaConfigDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    json["dataHoraUltimaAlteracao"] = dataHora(r.base ? r.base->dataHoraUltimaAlteracao : QDateTime());
    escreverIdDispositivo(json, idDispositivo_);
    json["senha"] = texto(AplicativoVinculadoEncrypterAes::encrypt(r.senha));
    json["produtoBuffetLivreHabilitado"] = r.produtoBuffetLivreHabilitado;
    Json produtos = Json::array();
    for (const PesagemAutomaticaProdutoDto& produto : r.produtos)
        produtos.push_back(PesagemAutomaticaProdutoContract(produto, idDispositivo_).toJson());
    json["produtos"] = std::move(produtos);
    return json;
}

PesagemAutomaticaConfigContract& PesagemAutomaticaConfigContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "PesagemAutomaticaConfigContract");
    PesagemAutomaticaConfigDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.senha = AplicativoVinculadoEncrypterAes::decrypt(l.textoObrigatorio("senha"));
    r.produtoBuffetLivreHabilitado = l.flagObrigatorio("produtoBuffetLivreHabilitado");
    for (const Json* produto : l.lista("produtos"))
        r.produtos.append(*PesagemAutomaticaProdutoContract().fromJson(*produto).record());
    record_ = r;
    return *this;
}
