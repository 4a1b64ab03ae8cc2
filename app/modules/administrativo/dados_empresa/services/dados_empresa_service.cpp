#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

DadosEmpresaService::DadosEmpresaService(std::shared_ptr<IDadosEmpresaRepositoryLocal> repository,
                                         std::shared_ptr<IDadosEmpresaSincService> sinc,
                                         std::shared_ptr<ICidadeRepositoryLocal> cidades)
    : BaseConfigService(std::move(repository)), sinc_(std::move(sinc)), cidades_(std::move(cidades)) {}

std::optional<DadosEmpresaDto> DadosEmpresaService::onPostBaseCentralizada(const DadosEmpresaDto& dadosEmpresa) {
    return sincServiceExigido(sinc_).post(dadosEmpresa);
}

std::optional<DadosEmpresaDto> DadosEmpresaService::onPutBaseCentralizada(const DadosEmpresaDto& dadosEmpresa,
                                                                          DatabaseExecutor* txn) {
    DadosEmpresaDto salvo = sincServiceExigido(sinc_).put(dadosEmpresa);
    std::optional<CidadeDto>& cidade = salvo.endereco.cidade;
    if (cidade) {
        std::optional<CidadeDto> local = cidades_->getById(cidade->base->id, txn);
        if (!local) throw AppException(QStringLiteral("Cidade não encontrada"));
        cidade = std::move(local);
    }
    return salvo;
}
