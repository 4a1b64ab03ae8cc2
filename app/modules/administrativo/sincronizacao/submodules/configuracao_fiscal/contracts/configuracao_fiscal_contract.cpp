#include "app/modules/administrativo/sincronizacao/submodules/configuracao_fiscal/contracts/configuracao_fiscal_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ConfiguracaoFiscalContract::toJson() const {
    using namespace ContractJson;
    const ConfiguracaoFiscalDto& r = *record_;
    Json json = objeto(13);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "cstIcms", r.sitTribIcms ? texto(r.sitTribIcms->codigo) : Json());
    anexar(json, "pRedBcEfetIcms", numero(r.pRedBcEfetIcms));
    anexar(json, "pAliqEfetIcms", numero(r.pAliqEfetIcms));
    anexar(json, "cstPisCofins", r.sitTribPisCofins ? texto(r.sitTribPisCofins->codigo) : Json());
    anexar(json, "cClassTrib", texto(r.cClassTrib));
    anexar(json, "pIbsUf", numero(r.pIbsUf));
    anexar(json, "pRedAliqIbsUf", numero(r.pRedAliqIbsUf));
    anexar(json, "pCbs", numero(r.pCbs));
    anexar(json, "pRedAliqCbs", numero(r.pRedAliqCbs));
    return json;
}

ConfiguracaoFiscalContract& ConfiguracaoFiscalContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ConfiguracaoFiscalContract");
    ConfiguracaoFiscalDto r;
    r.base = l.base();
    r.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(l.texto("cstIcms"));
    r.pRedBcEfetIcms = l.numero("pRedBcEfetIcms");
    r.pAliqEfetIcms = l.numero("pAliqEfetIcms");
    r.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo(l.texto("cstPisCofins"));
    r.cClassTrib = l.texto("cClassTrib");
    r.pIbsUf = l.numero("pIbsUf");
    r.pRedAliqIbsUf = l.numero("pRedAliqIbsUf");
    r.pCbs = l.numero("pCbs");
    r.pRedAliqCbs = l.numero("pRedAliqCbs");
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    record_ = std::move(r);
    return *this;
}
