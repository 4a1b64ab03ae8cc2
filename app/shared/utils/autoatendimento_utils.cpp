/*
 * Holds the one kiosk shared by the whole process and runs actions around its lock: ask for
 * authorisation, unlock, run, relock.
 */
#include "app/shared/utils/autoatendimento_utils.h"

namespace {

// Returned by reference so that setKiosk can replace the pointer itself.
std::shared_ptr<IAutoatendimentoKiosk>& kioskInstalado() {
    static std::shared_ptr<IAutoatendimentoKiosk> kiosk;
    return kiosk;
}

}  // namespace

namespace AutoatendimentoUtils {

void setKiosk(std::shared_ptr<IAutoatendimentoKiosk> kiosk) { kioskInstalado() = std::move(kiosk); }

bool autoatendimentoAtivo() { return kioskInstalado() && kioskInstalado()->autoatendimentoAtivo(); }

QCoro::Task<> wrapperSairAutoatendimento(std::function<QCoro::Task<>()> action, QWidget* context) {
    // Held for the whole run: the shell may install another meanwhile.
    const std::shared_ptr<IAutoatendimentoKiosk> kiosk = kioskInstalado();
    if (!kiosk || !kiosk->autoatendimentoAtivo()) {
        co_await action();
        co_return;
    }
    const bool autorizado = co_await kiosk->autorizarAberturaConfiguracao(context);
    if (!autorizado) co_return;

    // Relocks from its destructor, so an action that throws is covered too. It is declared before
    // the unlocking, and after the shared pointer that keeps its kiosk alive.
    struct RelockKiosk {
        IAutoatendimentoKiosk& kiosk;
        ~RelockKiosk() { kiosk.setAutoatendimentoAtivo(true); }
    } relock{*kiosk};
    kiosk->setAutoatendimentoAtivo(false);
    co_await action();
}

}  // namespace AutoatendimentoUtils
