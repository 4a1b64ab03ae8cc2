/*
 * Runs one tick of the poller as a chain of gates followed by work: the collaborators are built
 * once, the settings and the centralised base are checked, then orders are imported, screens
 * refreshed and the notice shown. A closed gate stops the poller, while an empty answer ends only
 * the current tick.
 */
#include "app/modules/administrativo/catalogo_online/services/polling_catalogo_online_service.h"

#include <QDebug>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/services/i_pedido_catalogo_online_menu_digital_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/polling/dispositivo_do_polling.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"

// Ends the polling while montagem_ and c_ still exist; by the time the base destructor runs they
// are gone and process() no longer resolves to this class.
PollingCatalogoOnlineService::~PollingCatalogoOnlineService() { finish(); }

bool PollingCatalogoOnlineService::dispositivoDoPolling(const Colaboradores& c) const {
    std::optional<ConfiguracaoCatalogoDto> config = c.configuracao->get();
    if (!config) return false;
    // A claimed role lands in this local copy, and the callback then saves the whole record.
    return ehDispositivoDoPolling(config->idDispositivoPolling, [&] { c.configuracao->saveOrUpdate(*config); });
}

void PollingCatalogoOnlineService::process() {
    if (!montagem_) return;
    // The next line dereferences c_, so the build must be complete when this call returns.
    if (!c_) OffUiThread::runOnThreadOf(this, [this] { c_ = montagem_(); });
    const Colaboradores& c = *c_;

    // Orders are taken in only through the centralised base, which names the one device that
    // polls: without it this device must not poll, whoever started the poller.
    const std::optional<ConfiguracaoCatalogoDto> config = c.configuracao->get();
    // The device check comes last because it may claim the role and save it; the short circuit
    // keeps a device without the base, or with both features off, from claiming anything.
    if (!BaseCentralizadaState::ativada() || !config || (!config->habilitado && !config->menuDigitalHabilitado) ||
        !dispositivoDoPolling(c)) {
        stop();
        return;
    }
    qDebug().noquote() << QStringLiteral("[%1] [Catálogo Online] Polling...")
                              .arg(Clock::current().now().toString(Qt::ISODateWithMs));
    const std::optional<QString> erroBase = c.mensagemErroBase ? c.mensagemErroBase() : std::nullopt;
    // Matched as a part of the text, since the stored error may carry a prefix such as "Erro: ".
    if (erroBase && erroBase->contains(kSemSincronizacao)) {
        c.configuracao->desativaCatalogoOnline();
        stop();
        return;
    }
    QList<VendaDto> vendas;
    try {
        vendas = c.pedidos->obterNovosPedidos();
    } catch (const NoContentException&) {
        // Returns before the refreshes, and the timer keeps running.
        return;
    }
    if (c.recarregarQuadro) c.recarregarQuadro();
    if (c.atualizarQtdPedidosComErro) c.atualizarQtdPedidosComErro();
    if (vendas.isEmpty()) return;
    // The lambda borrows c and vendas by reference, so it has to run before this pass returns.
    OffUiThread::runOnThreadOf(this, [&c, &vendas] {
        try {
            c.pedidos->notificarNovosPedidos(vendas);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e, QString(), /*isMessage=*/true);
        }
    });
}
