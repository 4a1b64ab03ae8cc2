#include "app/modules/administrativo/sincronizacao/submodules/permissoes/contracts/permissoes_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json PermissoesContract::toJson() const {
    using namespace ContractJson;
    const PermissoesDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    json["validarCancelamentos"] = r.validarCancelamentos;
    json["validarDesconto"] = r.validarDesconto;
    json["valorMaximoDesconto"] = numero(r.valorMaximoDesconto);
    json["validarReimpressaoTicket"] = r.validarReimpressaoTicket;
    json["validarTransferenciaItensAtendimento"] = r.validarTransferenciaItensAtendimento;
    json["validarCadastroItemComplemento"] = r.validarCadastroItemComplemento;
    json["validarCancelamentoItensNaoSalvos"] = r.validarCancelamentoItensNaoSalvos;
    json["validarVisualizacaoTotaisCaixa"] = r.validarVisualizacaoTotaisCaixa;
    json["validarAlteracaoEstoquePrecoVendaProduto"] = r.validarAlteracaoEstoquePrecoVendaProduto;
    json["validarExclusaoProduto"] = r.validarExclusaoProduto;
    return json;
}

PermissoesContract& PermissoesContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "PermissoesContract");
    PermissoesDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.validarCancelamentos = l.flagObrigatorio("validarCancelamentos");
    r.validarDesconto = l.flagObrigatorio("validarDesconto");
    r.valorMaximoDesconto = l.numeroObrigatorio("valorMaximoDesconto");
    r.validarReimpressaoTicket = l.flag("validarReimpressaoTicket").value_or(true);
    r.validarTransferenciaItensAtendimento = l.flag("validarTransferenciaItensAtendimento").value_or(false);
    r.validarCadastroItemComplemento = l.flag("validarCadastroItemComplemento").value_or(true);
    r.validarCancelamentoItensNaoSalvos = l.flag("validarCancelamentoItensNaoSalvos").value_or(false);
    r.validarVisualizacaoTotaisCaixa = l.flag("validarVisualizacaoTotaisCaixa").value_or(false);
    r.validarAlteracaoEstoquePrecoVendaProduto = l.flag("validarAlteracaoEstoquePrecoVendaProduto").value_or(false);
    r.validarExclusaoProduto = l.flag("validarExclusaoProduto").value_or(false);
    record_ = r;
    return *this;
}
