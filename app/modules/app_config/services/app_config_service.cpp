#include "app/modules/app_config/services/app_config_service.h"

#include "app/shared/api/oskel_api.h"
#include "app/modules/app_config/data_loader/log_info_loader.h"
#include "pkg_utils/exceptions/app_exception.h"

AppConfigService::AppConfigService(std::shared_ptr<IAppConfigRepository> repository,
                                   std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository,
                                   std::shared_ptr<IAppConfigDefaultUfRepositoryLocal> defaultUfRepository)
    : BaseConfigService(std::move(repository)),
      dadosEmpresaRepository_(std::move(dadosEmpresaRepository)),
      defaultUfRepository_(std::move(defaultUfRepository)) {}

std::optional<AppConfigDto> AppConfigService::get() const {
    std::optional<AppConfigDto> config = repository().get();
    if (config) config->appConfigDefaultUf = defaultUfRepository_->getAll();
    return config;
}

void AppConfigService::saveExibirProdutosPDVEmGrid(bool exibir) {
    repository().saveExibirProdutosPDVEmGrid(exibir);
}

void AppConfigService::enviarLogApi(const nlohmann::ordered_json& deviceInfo) const {
    const QList<DadosEmpresaDto> empresas = dadosEmpresaRepository_->getAll();
    if (empresas.isEmpty()) throw AppException(QStringLiteral("Dados empresa não cadastrado"));
    OskelApi::PostOptions options;
    options.headers = LogInfoLoader(deviceInfo, dadosEmpresaRepository_).fetch();
    OskelApi::post(QStringLiteral("oskel/cadastrar_info_entrada"),
                   {{"cnpj", empresas.first().cpfCnpj.toStdString()}}, options);
}
