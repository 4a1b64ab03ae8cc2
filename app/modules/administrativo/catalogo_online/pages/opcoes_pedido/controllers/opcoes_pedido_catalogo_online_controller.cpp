/*
 * Loads a copy of the stored settings and makes the two checks that compare it with other data:
 * opening hours and coupons. Database reads stay on the calling thread, while the store is touched
 * on the controller's own.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_catalogo_online_controller.h"

#include "app/modules/administrativo/catalogo_online/exceptions/login_obrigatorio_por_cupom_exception.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

OpcoesPedidoCatalogoOnlineController::OpcoesPedidoCatalogoOnlineController(
    std::shared_ptr<ConfiguracaoCatalogoService> configuracoes, std::shared_ptr<DispositivoClienteService> dispositivos,
    std::shared_ptr<CatalogoCupomService> cupons)
    : OpcoesPedidoController(std::move(configuracoes), std::move(dispositivos)), cupons_(std::move(cupons)) {}

void OpcoesPedidoCatalogoOnlineController::load() {
    const std::optional<ConfiguracaoCatalogoDto> salvo = configuracoes().get();
    // `salvo` can be captured by reference because `carregar` runs the lambda before it returns.
    carregar([&salvo] {
        return salvo ? ConfiguracaoCatalogoFactory::fromDto(*salvo)->clone() : ConfiguracaoCatalogoFactory::newStore();
    });
}

bool OpcoesPedidoCatalogoOnlineController::exibirMensagemLojaFechadaCatalogoOnline() const {
    ConfiguracaoCatalogoDto registro;
    OffUiThread::runOnThreadOf(const_cast<OpcoesPedidoCatalogoOnlineController*>(this),
                               [&] { registro = config()->toDto(); });
    // The stored record is read only when the copy itself would close the store.
    if (!ConfiguracaoCatalogoService::exibirMensagemLojaFechadaCatalogoOnline(registro)) return false;
    const std::optional<ConfiguracaoCatalogoDto> salvo = configuracoes().get();
    // Stored false and copy true warns; true in both does not. With nothing stored, the blocking
    // counts as new.
    return !salvo || salvo->bloquearPedidosForaDoHorario != registro.bloquearPedidosForaDoHorario;
}

void OpcoesPedidoCatalogoOnlineController::validarDesabilitarLogin() const {
    QList<CatalogoCupomDto> limitados = cupons_->getCuponsComLimiteUsoCliente();
    // The coupons go with the exception, so its message can list their codes.
    if (!limitados.isEmpty()) throw LoginObrigatorioPorCupomException(std::move(limitados));
}
