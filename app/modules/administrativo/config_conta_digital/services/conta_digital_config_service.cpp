#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_formas_pagamento_service.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/integracoes/conta_digital/api/conta_digital_api.h"

namespace conta_digital_config_service {

using Json = nlohmann::ordered_json;

// A member of the answer as text ("" when absent or null); numbers keep their JSON form.
QString textoDe(const Json& answer, const char* key) {
    if (!answer.is_object()) return QString(QLatin1String(""));
    const auto found = answer.find(key);
    if (found == answer.end() || found->is_null()) return QString(QLatin1String(""));
    if (found->is_string()) return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

std::optional<double> numeroDe(const Json& answer, const char* key) {
    const auto found = answer.find(key);
    if (found == answer.end() || found->is_null()) return std::nullopt;
    if (found->is_number()) return found->get<double>();
    if (!found->is_string()) return std::nullopt;
    bool ok = false;
    const double valor = QString::fromStdString(found->get<std::string>()).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

}  // namespace conta_digital_config_service

namespace cdcs = conta_digital_config_service;

ContaDigitalConfigService::ContaDigitalConfigService(std::shared_ptr<ContaDigitalConfigRepositoryLocal> repository,
                                                     std::shared_ptr<IRecordSincService<ContaDigitalConfigDto>> sinc,
                                                     std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresa,
                                                     std::shared_ptr<ConfiguracaoCatalogoFormasPagamentoService> formasCatalogo)
    : BaseConfigService(std::move(repository)),
      sinc_(std::move(sinc)),
      dadosEmpresa_(dadosEmpresa ? std::move(dadosEmpresa) : std::make_shared<DadosEmpresaRepositoryLocal>()),
      formasCatalogo_(formasCatalogo ? std::move(formasCatalogo)
                                     : std::make_shared<ConfiguracaoCatalogoFormasPagamentoService>()) {}

ContaDigitalConfigDto ContaDigitalConfigService::saveOrUpdate(const ContaDigitalConfigDto& config) {
    formasCatalogo_->validarFormasPagamento({.contaDigitalDto = config});
    return BaseConfigService::saveOrUpdate(config);
}

QString ContaDigitalConfigService::registrarAplicativo(const QString& codigo) {
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresa_->get();
    if (!empresa)
        throw DadosEmpresaIncompletoException(QStringLiteral("Os dados da empresa, nas configurações, estão incompletos."));
    const cdcs::Json corpo{{"nome", "BELTRO"}, {"cpf_cnpj", empresa->cpfCnpj.toStdString()}, {"short_token", codigo.toStdString()}};
    return cdcs::textoDe(ContaDigitalApi::post(QStringLiteral("/aplicativo/registrar"), QString(), corpo), "token");
}

std::optional<QString> ContaDigitalConfigService::cadastrar(const ContaDigitalInscricaoDto& inscricao, const QString& token) {
    const cdcs::Json resposta = ContaDigitalApi::post(QStringLiteral("/usuarios/inscrever"), token, inscricao.toJson());
    const auto found = resposta.find("token");
    if (found == resposta.end() || found->is_null()) return std::nullopt;
    return cdcs::textoDe(resposta, "token");
}

ContaDigitalInfoDto ContaDigitalConfigService::getInfo(const QString& token) {
    const cdcs::Json resposta = ContaDigitalApi::get(QStringLiteral("/aplicativo/info"), token);
    const auto pixPdv = resposta.find("pix_pdv");
    return ContaDigitalInfoDto{pixPdv == resposta.end() ? QString(QLatin1String("")) : cdcs::textoDe(*pixPdv, "info")};
}

ContaDigitalHandoffDto ContaDigitalConfigService::getUrlContaDigital(bool concluirCadastro, const QString& token) {
    Api::QueryParameters query;
    if (concluirCadastro) query.append({QStringLiteral("redirect"), QStringLiteral("/admin/cadastro-completo")});
    return ContaDigitalHandoffDto{
        cdcs::textoDe(ContaDigitalApi::get(QStringLiteral("/usuarios/me/handoff"), token, query), "redirect_url")};
}

bool ContaDigitalConfigService::isCadastroCompleto(const QString& token) {
    const cdcs::Json resposta = ContaDigitalApi::get(QStringLiteral("/usuarios/me"), token);
    const auto found = resposta.find("cadastro_completo_em");
    return found != resposta.end() && !found->is_null();
}

ContaDigitalSaldoDto ContaDigitalConfigService::getSaldo(const QString& token) {
    const cdcs::Json resposta = ContaDigitalApi::get(QStringLiteral("/usuarios/me/saldo"), token);
    const std::optional<double> disponivel = cdcs::numeroDe(resposta, "saldo_disponivel");
    const std::optional<double> aReceber = cdcs::numeroDe(resposta, "saldo_a_receber");
    if (!disponivel || !aReceber) throw AppException(QStringLiteral("Não foi possível obter os valores da Conta Digital."));
    return ContaDigitalSaldoDto{*disponivel, *aReceber};
}

std::optional<ContaDigitalConfigDto> ContaDigitalConfigService::onPostBaseCentralizada(const ContaDigitalConfigDto& config) {
    return sincServiceExigido(sinc_).post(config);
}

std::optional<ContaDigitalConfigDto> ContaDigitalConfigService::onPutBaseCentralizada(const ContaDigitalConfigDto& config,
                                                                                       DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(config);
}
