/*
 * Loads the NCM table for the company's state when it is still empty, and passes product NCM
 * changes and queries on to the product service. At start-up initializeData checks the table, gets
 * the state from the company's city and hands it to fillNcmConfig. Called directly, fillNcmConfig
 * skips those checks and lets its errors reach the caller.
 */
#include "app/modules/administrativo/ncm_config/services/ncm_config_service.h"

#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/administrativo/ncm_config/data_loader/ncm_config_data_loader.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/utils/logger.h"

NcmConfigService::NcmConfigService(std::shared_ptr<INcmConfigRepositoryLocal> repository,
                                   std::shared_ptr<IAppConfigService> appConfigService,
                                   std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository,
                                   std::shared_ptr<ProdutoService> produtos)
    : repository_(std::move(repository)),
      appConfigService_(std::move(appConfigService)),
      dadosEmpresaRepository_(std::move(dadosEmpresaRepository)),
      produtos_(std::move(produtos)) {}

void NcmConfigService::initializeData() {
    try {
        // Loaded rows are kept even if they belong to another state; changing the state takes a
        // direct fillNcmConfig call.
        if (repository_->carregada()) return;
        const QString uf = siglaEstadoDaEmpresa();
        if (uf.isNull()) return;
        fillNcmConfig(uf);
    } catch (const std::exception& e) {
        // The error stops here, so start-up goes on without the table.
        Logger::saveLogFile(e);
    }
}

void NcmConfigService::fillNcmConfig(const QString& uf) {
    NcmConfigDataLoader(*appConfigService_).updateIbptaxFromCsvFile(uf);
}

QString NcmConfigService::siglaEstadoDaEmpresa() const {
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresaRepository_->get();
    // An empty abbreviation becomes null too, because initializeData tests isNull, which is false
    // for an empty string.
    if (!empresa || !empresa->endereco.cidade || empresa->endereco.cidade->siglaEstado.isEmpty()) return QString();
    return empresa->endereco.cidade->siglaEstado;
}

void NcmConfigService::alterarNcm(const QList<ProdutoDto>& produtos) {
    produtos_->updateNcm(produtos);
}

QList<ProdutoDto> NcmConfigService::buscarProdutosNcmInvalido() const {
    return produtos_->getProdutosComNcmInvalido();
}
