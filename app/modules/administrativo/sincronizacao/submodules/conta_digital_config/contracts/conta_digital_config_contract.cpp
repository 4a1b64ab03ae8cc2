#include "app/modules/administrativo/sincronizacao/submodules/conta_digital_config/contracts/conta_digital_config_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace conta_digital_config_contract {

EnumFormaPagamento formaPagamento(int valor) {
    const std::optional<EnumFormaPagamento> forma = EnumFormaPagamentoExtension::getByValue(valor);
    if (!forma) throw AppException(QStringLiteral("Forma de pagamento inválida."));
    return *forma;
}

}  // namespace conta_digital_config_contract

namespace cdcc = conta_digital_config_contract;

nlohmann::ordered_json ContaDigitalConfigContract::toJson() const {
    using namespace ContractJson;
    const ContaDigitalConfigDto& r = *record_;
    Json json = objeto(18);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "habilitado", r.habilitado);
    anexar(json, "token", r.token.toStdString());
    anexar(json, "habilitadoPixPdv", r.habilitadoPixPdv);
    anexar(json, "chavePix", texto(r.chavePix));
    anexar(json, "nomeTitular", texto(r.nomeTitular));
    anexar(json, "cpfTitular", texto(r.cpfTitular));
    anexar(json, "razaoSocialTitular", texto(r.razaoSocialTitular));
    anexar(json, "cnpjTitular", texto(r.cnpjTitular));
    anexar(json, "tipoTitular", r.tipoTitular ? Json(static_cast<int>(*r.tipoTitular)) : Json());
    anexar(json, "tipoChave", static_cast<int>(r.tipoChave));
    anexar(json, "catalogoFormasPagamento", codigos(r.catalogoFormasPagamento, EnumCatalogoFormaPagamentoExtension::codigo));
    anexar(json, "entregadorFormasPagamento",
           codigos(r.entregadorFormasPagamento, EnumEntregadorFormasPagamentoEntregaExtension::value));
    anexar(json, "caixaFormasPagamento", codigos(r.caixaFormasPagamento, EnumFormaPagamentoExtension::value));
    anexar(json, "autoatendimentoFormasPagamento",
           codigos(r.autoatendimentoFormasPagamento, EnumFormaPagamentoExtension::value));
    return json;
}

ContaDigitalConfigContract& ContaDigitalConfigContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ContaDigitalConfigContract");
    ContaDigitalConfigDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.habilitado = l.flagObrigatorio("habilitado");
    r.token = l.textoObrigatorio("token");
    r.habilitadoPixPdv = l.flagObrigatorio("habilitadoPixPdv");
    r.chavePix = l.texto("chavePix");
    r.nomeTitular = l.texto("nomeTitular");
    r.cpfTitular = l.texto("cpfTitular");
    r.razaoSocialTitular = l.texto("razaoSocialTitular");
    r.cnpjTitular = l.texto("cnpjTitular");
    r.tipoTitular = EnumPixPdvTitularExtension::getByValue(l.inteiro("tipoTitular"));
    r.tipoChave = EnumTipoChaveExtension::getByValue(l.inteiro("tipoChave").value_or(-1)).value_or(EnumTipoChave::cpfOuCnpj);
    r.catalogoFormasPagamento =
        membros<EnumCatalogoFormaPagamento>(l, "catalogoFormasPagamento", EnumCatalogoFormaPagamentoExtension::getByCodigo);
    r.entregadorFormasPagamento = membros<EnumEntregadorFormasPagamentoEntrega>(
        l, "entregadorFormasPagamento", EnumEntregadorFormasPagamentoEntregaExtension::getByValue);
    r.caixaFormasPagamento = membros<EnumFormaPagamento>(l, "caixaFormasPagamento", cdcc::formaPagamento);
    r.autoatendimentoFormasPagamento =
        membros<EnumFormaPagamento>(l, "autoatendimentoFormasPagamento", cdcc::formaPagamento);
    record_ = std::move(r);
    return *this;
}
