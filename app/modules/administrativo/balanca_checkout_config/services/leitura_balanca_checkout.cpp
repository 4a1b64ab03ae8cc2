#include "app/modules/administrativo/balanca_checkout_config/services/leitura_balanca_checkout.h"

#include <QCoroSignal>

#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/time/clock.h"
#include "pkg_balanca_checkout/leitura_balanca.h"

// The reading is made before it is awaited: a temporary inside a co_await expression is not
// safe with this compiler.
QCoro::Task<double> lerPesoBalancaCheckout(BalancaConfig config) {
    const LeituraBalanca::Esperar esperar = [](int ms) -> QCoro::Task<> {
        AppTimer timer;
        timer.setSingleShot(true);
        timer.start(ms);
        co_await qCoro(&timer, &AppTimer::timeout);
    };
    QCoro::Task<double> leitura = LeituraBalanca::lerPeso(config, esperar, PluginManager::getInstance().serial);
    co_return co_await std::move(leitura);
}
