/*
 * Converts a catalogue coupon to and from JSON. Both directions go through the ContractJson
 * helpers, and the enums travel as codes: one integer for the application, a list for the payment
 * methods. The two methods must use the same keys, and the order in toJson is fixed by the
 * contract's test.
 */
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/contracts/config_catalogo_cupom_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ConfigCatalogoCupomContract::toJson() const {
    using namespace ContractJson;
    const CatalogoCupomDto& r = *record_;
    // The 20 equals the number of keys written: three base keys, sixteen of the coupon and the
    // device id.
    Json json = objeto(20);
    escreverBase(json, r.base, false);
    anexar(json, "codigoCupom", texto(r.codigoCupom));
    // An unset application is passed on as an empty optional, so its key is still written.
    anexar(json, "tipoAplicacaoCupom",
           inteiro(r.tipoAplicacaoCupom ? std::optional<int>(EnumAplicacaoCupomHelper::codigo(*r.tipoAplicacaoCupom))
                                        : std::nullopt));
    anexar(json, "isDescontoPercentual", r.isDescontoPercentual);
    anexar(json, "valorDesconto", numero(r.valorDesconto));
    anexar(json, "habilitarPrazoValidade", r.habilitarPrazoValidade);
    anexar(json, "habilitarValorMinimo", r.habilitarValorMinimo);
    anexar(json, "habilitarLimiteUsoGeral", r.habilitarLimiteUsoGeral);
    anexar(json, "habilitarLimiteUsoCliente", r.habilitarLimiteUsoCliente);
    anexar(json, "dataInicioValidade", dataHora(r.dataInicioValidade));
    anexar(json, "dataTerminoValidade", dataHora(r.dataTerminoValidade));
    anexar(json, "valorMinimo", numero(r.valorMinimo));
    anexar(json, "limiteUsoGeral", inteiro(r.limiteUsoGeral));
    anexar(json, "limiteUsoCliente", inteiro(r.limiteUsoCliente));
    anexar(json, "quantidadeUsoCupom", inteiro(r.quantidadeUsoCupom));
    anexar(json, "descricaoCupom", texto(r.descricaoCupom));
    // Keeps the list's order: pix then dinheiro gives [2, 1].
    anexar(json, "formasPagamentoCupom", codigos(r.formasPagamentoCupom, EnumCatalogoFormaPagamentoExtension::codigo));
    escreverIdDispositivo(json, idDispositivo_);
    return json;
}

ConfigCatalogoCupomContract& ConfigCatalogoCupomContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ConfigCatalogoCupomContract");
    CatalogoCupomDto r;
    r.base = l.base();
    r.codigoCupom = l.texto("codigoCupom");
    // Two ways lead to no application: no code in the JSON, or a code the enum doesn't know, such
    // as 7.
    r.tipoAplicacaoCupom = EnumAplicacaoCupomHelper::getByCodigo(l.inteiro("tipoAplicacaoCupom"));
    // The switches are required, while the amounts, dates and limits they go with may be absent
    // and then stay unset.
    r.isDescontoPercentual = l.flagObrigatorio("isDescontoPercentual");
    r.valorDesconto = l.numero("valorDesconto");
    r.habilitarPrazoValidade = l.flagObrigatorio("habilitarPrazoValidade");
    r.habilitarValorMinimo = l.flagObrigatorio("habilitarValorMinimo");
    r.habilitarLimiteUsoGeral = l.flagObrigatorio("habilitarLimiteUsoGeral");
    r.habilitarLimiteUsoCliente = l.flagObrigatorio("habilitarLimiteUsoCliente");
    r.dataInicioValidade = l.dataHora("dataInicioValidade");
    r.dataTerminoValidade = l.dataHora("dataTerminoValidade");
    r.valorMinimo = l.numero("valorMinimo");
    r.limiteUsoGeral = l.inteiro("limiteUsoGeral");
    r.limiteUsoCliente = l.inteiro("limiteUsoCliente");
    r.quantidadeUsoCupom = l.inteiro("quantidadeUsoCupom");
    r.descricaoCupom = l.texto("descricaoCupom");
    // A missing list reads as empty; one unknown code, such as 9, rejects the whole coupon.
    r.formasPagamentoCupom =
        membros<EnumCatalogoFormaPagamento>(l, "formasPagamentoCupom", EnumCatalogoFormaPagamentoExtension::getByCodigo);
    // Required here, though the kiosk, label-scale and add-on item contracts read it as optional.
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    record_ = std::move(r);
    return *this;
}
