/*
 * Supplies the kiosk settings service with its two centralised-base hooks and passes the product
 * lists on to the product service. On an insert or an update the hook sends the settings to the
 * sync service, then merges the answer with the two device-local fields of the record being saved.
 * The merged record is what the hook returns to the base class.
 */
#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/repositories/argument_error.h"

namespace config_autoatendimento_service {

// The device-local columns of the record being saved go into what the central server answered.
ConfigAutoatendimentoDto comCamposDoDispositivo(ConfigAutoatendimentoDto respondida, const ConfigAutoatendimentoDto& salva) {
    // The answer is taken by value, so only this copy changes. If it arrives with an empty POS id
    // and the saved record has "pos-1", the result has "pos-1".
    respondida.idConfigPagamentoIntegradoPos = salva.idConfigPagamentoIntegradoPos;
    respondida.fixarTelaAutomaticamente = salva.fixarTelaAutomaticamente;
    return respondida;
}

}  // namespace config_autoatendimento_service

ConfigAutoatendimentoService::ConfigAutoatendimentoService(std::shared_ptr<ConfigAutoatendimentoRepositoryLocal> repository,
                                                           std::shared_ptr<IConfigAutoatendimentoSincService> sinc,
                                                           std::shared_ptr<ProdutoService> produtos)
    : BaseConfigService(std::move(repository)), sinc_(std::move(sinc)), produtos_(std::move(produtos)) {}

ProdutoService& ConfigAutoatendimentoService::produtos() const {
    // The constructor accepts a null product service, so its absence is reported here, on the
    // first use of a product list, and not when the settings alone are read or saved.
    if (!produtos_) throw ArgumentError::notNull(QStringLiteral("produtoService"));
    return *produtos_;
}

QList<ProdutoDto> ConfigAutoatendimentoService::getProdutosAutoatendimento() const {
    return produtos().getProdutosAutoatendimento(false);
}

void ConfigAutoatendimentoService::salvarProdutosAutoatendimento(const QList<ProdutoDto>& lista) {
    produtos().updateExibidoNoAutoatendimento(lista);
}

std::optional<ConfigAutoatendimentoDto> ConfigAutoatendimentoService::onPostBaseCentralizada(
    const ConfigAutoatendimentoDto& config) {
    return config_autoatendimento_service::comCamposDoDispositivo(sincServiceExigido(sinc_).post(config), config);
}

std::optional<ConfigAutoatendimentoDto> ConfigAutoatendimentoService::onPutBaseCentralizada(
    const ConfigAutoatendimentoDto& config, DatabaseExecutor*) {
    // The executor stays unnamed because the send does not use the caller's transaction.
    return config_autoatendimento_service::comCamposDoDispositivo(sincServiceExigido(sinc_).put(config), config);
}
