/*
 * Runs the cash entries of the counter's menu as coroutines: each opens a dialog or pushes a route
 * and finishes only once that has closed.
 */
#include "app/modules/pdv/components/menu_caixa/pdv_menu_caixa.h"

#include <QPointer>
#include <QVariant>

#include "app/app_controller.h"
#include "app/modules/pdv/components/sangria_suprimento/sangria_suprimento_dialog.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_store.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/modular.h"

QCoro::Task<> PdvMenuCaixa::sangriaSuprimento(QWidget* context, SangriaSuprimentoType tipo, Partes partes) {
    PdvController& c = *partes.controller;
    // Must come first: the lines below read a missing register as zero cash and would open the
    // dialog all the same.
    c.validarCaixaAberto();
    const std::unique_ptr<FechamentoCaixaStore> caixa = c.getCaixa();
    const double disponivel = caixa ? caixa->valorEmCaixaDinheiro() : 0;
    SangriaSuprimentoDialog::Servicos servicos =
        SangriaSuprimentoDialog::Servicos::doPdv(c, std::move(partes.comprovantes), partes.app);
    QCoro::Task<> dialogo = SangriaSuprimentoDialog::show(context, tipo, disponivel, std::move(servicos));
    co_await std::move(dialogo);
}

QCoro::Task<> PdvMenuCaixa::totaisEmCaixa(PdvController* controller) {
    // The controller may be destroyed while the page is open. The guarded pointer turns null then,
    // and the check after the wait skips the call.
    QPointer<PdvController> c(controller);
    // The page gets this device's id and write access as route arguments, so both must be set
    // before the push.
    const QVariantMap argumentos{{QStringLiteral("read_only"), false},
                                 {QStringLiteral("id_dispositivo"), BaseCentralizadaState::idDispositivo()}};
    const RouteResult pagina =
        Modular::instance().pushNamed(QStringLiteral("/pdv/fechamento_caixa/totais_caixa_dispositivos"), argumentos);
    co_await pagina;
    if (c) c->verificarCaixaAberto();
}

QCoro::Task<> PdvMenuCaixa::buscarSangriasSuprimentos() {
    const RouteResult pagina = Modular::instance().pushNamed(QStringLiteral("/pdv/buscar/buscar_sangrias_suprimentos"));
    co_await pagina;
}
