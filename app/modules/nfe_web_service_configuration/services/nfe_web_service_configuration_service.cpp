#include "app/modules/nfe_web_service_configuration/services/nfe_web_service_configuration_service.h"

#include "pkg_utils/utils/deployment_settings.h"

NFeWebServiceConfigurationService::NFeWebServiceConfigurationService(
    std::shared_ptr<INFeWebServiceConfigurationRepositoryLocal> repository,
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService)
    : repository_(std::move(repository)), dadosEmpresaService_(std::move(dadosEmpresaService)) {}

std::optional<NFeWebServiceConfigurationDto> NFeWebServiceConfigurationService::getWebServiceNFe(EnumAmbiente ambiente,
                                                                                                EnumModelo modelo) const {
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresaService_->get();
    if (!empresa || !empresa->endereco.cidade || empresa->endereco.cidade->siglaEstado.isEmpty())
        throw AppException(QStringLiteral("Cidade da empresa não configurada"));
    const QString uf = empresa->endereco.cidade->siglaEstado;
    ReadOptions<NFeWebServiceConfigurationDto> options;
    // The state's rows alone are read: every state's made most of a document's build.
    options.where = QStringLiteral("uf = ?");
    options.whereArgs = {uf};
    options.test = [&](const NFeWebServiceConfigurationDto& row) {
        return row.modelo == modelo && row.ambiente == ambiente && row.versao_ == QLatin1String("4.00") && row.uf == uf;
    };
    QList<NFeWebServiceConfigurationDto> rows = repository_->getAll(options);
    if (rows.isEmpty()) return std::nullopt;
    redirecionarHomologacaoParaStandIn(rows.first());
    return rows.first();
}

void NFeWebServiceConfigurationService::redirecionarHomologacaoParaStandIn(NFeWebServiceConfigurationDto& row) {
    const QString base = QString::fromUtf8(qgetenv(DeploymentSettings::kSefazHomologacaoStandInUrl));
    if (base.isEmpty() || row.ambiente != EnumAmbiente::homologacao) return;
    // The stand-in serves each service under "/sefaz/<service>".
    const auto servico = [&](const char* nome) { return std::optional<QString>(base + QStringLiteral("/sefaz/") + QLatin1String(nome)); };
    row.enderecoNfeAutorizacao_ = servico("NFeAutorizacao4");
    row.enderecoNfeRetAutorizacao_ = servico("NFeRetAutorizacao4");
    row.enderecoNfeConsulta_ = servico("NFeConsultaProtocolo4");
    row.enderecoNfeRecepcaoEvento_ = servico("NFeRecepcaoEvento4");
    // Reconciliations the row sends to the virtual authoriser go to the stand-in's; the others
    // to the state's event reception, as the row's own addresses have it.
    const bool econfNoAutorizadorVirtual =
        row.enderecoNfeRecepcaoEventoEconf_.value_or(QString()).contains(QLatin1String("svrs"), Qt::CaseInsensitive);
    row.enderecoNfeRecepcaoEventoEconf_ = servico(econfNoAutorizadorVirtual ? "SVRS/NFeRecepcaoEvento4" : "NFeRecepcaoEvento4");
    row.enderecoNfeInutilizacao_ = servico("NFeInutilizacao4");
    // The national environment's DF-e distribution and event reception, wherever the row's state.
    row.enderecoDfeConsulta_ = servico("AN/NFeDistribuicaoDFe");
    row.enderecoDfeRecepcao_ = servico("AN/NFeRecepcaoEvento4");
    row.proxyApi_.reset();
}
