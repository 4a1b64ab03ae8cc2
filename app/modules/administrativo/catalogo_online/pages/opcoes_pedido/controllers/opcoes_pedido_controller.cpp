/*
 * Loads and saves the working copy for both order-options pages. Records are read and written on
 * the calling thread, while `config_` is read and replaced on the controller's.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_controller.h"

#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/stores/loading_scope.h"

OpcoesPedidoController::OpcoesPedidoController(std::shared_ptr<ConfiguracaoCatalogoService> configuracoes,
                                               std::shared_ptr<DispositivoClienteService> dispositivos)
    : configuracoes_(std::move(configuracoes)), dispositivosService_(std::move(dispositivos)) {}

void OpcoesPedidoController::carregar(const std::function<std::shared_ptr<ConfiguracaoCatalogoStore>()>& copia) {
    const LoadingScope carregando(*this);
    // Read before the thread change, so a failing read leaves the former copy and devices in
    // place.
    const QList<DispositivoClienteDto> dispositivos =
        BaseCentralizadaState::ativada() ? dispositivosService_->getAll() : QList<DispositivoClienteDto>();
    OffUiThread::runOnThreadOf(this, [&] {
        // Builds the store on the thread it will live on, and both members are set before the
        // signal, so listeners see them together.
        config_ = copia();
        dispositivos_ = dispositivos;
        emit configChanged();
    });
}

void OpcoesPedidoController::save() {
    ConfiguracaoCatalogoDto registro;
    OffUiThread::runOnThreadOf(this, [&] { registro = config_->toDto(); });
    const ConfiguracaoCatalogoDto salvo = configuracoes_->saveOrUpdate(registro);
    std::shared_ptr<ConfiguracaoCatalogoStore> novo = ConfiguracaoCatalogoFactory::fromDto(salvo);
    // A QObject can only be pushed away by the thread it lives in, so the move happens here,
    // before the store is published.
    novo->moveToThread(thread());
    OffUiThread::runOnThreadOf(this, [&] {
        config_ = std::move(novo);
        emit configChanged();
    });
}

void OpcoesPedidoController::afterSave() { Navigator::instance().popRoute(QVariant::fromValue(config_)); }
