#include "app/modules/dashboard/controllers/dashboard_manager.h"

#include <QPointer>
#include <vector>

#include "app/app_controller.h"
#include "app/modules/dashboard/controllers/aviso_config_nfce_pendente_controller.h"
#include "app/modules/dashboard/controllers/conta_digital_card_controller.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/controllers/dorvak_card_controller.h"
#include "app/modules/dashboard/controllers/totais_caixa_atual_card_controller.h"
#include "app/modules/dashboard/controllers/total_a_receber_card_controller.h"
#include "app/modules/dashboard/controllers/total_vendas_hoje_card_controller.h"
#include "app/shared/router/modular.h"

namespace dashboard_manager {

// Awaits `task` and keeps its failure, when it is the first one, for the end.
QCoro::Task<> guardando(QCoro::Task<> task, std::exception_ptr& primeira) {
    try {
        co_await std::move(task);
    } catch (...) {
        if (!primeira) primeira = std::current_exception();
    }
}

}  // namespace dashboard_manager

DashboardManager::DashboardManager(AppController& app, Controllers controllers, QObject* parent)
    : QObject(parent), app_(app), controllers_(std::move(controllers)) {}

QCoro::Task<> DashboardManager::load() {
    // A return from a screen opened here asks twice at once (the page shows again, and the
    // screen's closing reloads): the second joins the first instead of reading everything again.
    if (!emCurso_) {
        emCurso_ = Carga{++cargas_, {}};
        carregarTudo(*emCurso_);
    }
    const AsyncResult<std::exception_ptr> fim = emCurso_->fim;
    const std::exception_ptr falha = co_await fim;
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> DashboardManager::carregarTudo(Carga carga) {
    QPointer<DashboardManager> self(this);
    // Not held here: the controllers go with the module, and a load of theirs still running
    // then ends at its next step.
    const Controllers& c = controllers_;
    std::exception_ptr primeira;
    // The pieces that do not depend on the page's settings start first, so they show before the
    // page's longer load has read what it reads.
    std::vector<QCoro::Task<>> juntos;
    if (c.totalVendasHojeCardController) juntos.push_back(c.totalVendasHojeCardController->load());
    if (c.totaisCaixaAtualCardController) juntos.push_back(c.totaisCaixaAtualCardController->load());
    if (c.totalAReceberCardController) juntos.push_back(c.totalAReceberCardController->load());
    if (c.dashboardAlertasController) juntos.push_back(c.dashboardAlertasController->load());
    if (c.avisoConfigNFCePendenteController) juntos.push_back(c.avisoConfigNFCePendenteController->load());
    QCoro::Task<> pagina = c.controller->load();
    QCoro::Task<> aguardaPagina = dashboard_manager::guardando(std::move(pagina), primeira);
    co_await std::move(aguardaPagina);
    if (self) {
        const Controllers& depois = self->controllers_;
        if (depois.contaDigitalCardController && depois.controller->exibirContaDigitalSaldoCard())
            juntos.push_back(depois.contaDigitalCardController->load());
        if (depois.dorvakCardController) {
            if (self->verificarAcessoDorvakCard() && self->app_.dorvakHabilitado()) {
                juntos.push_back(depois.dorvakCardController->load());
            } else {
                depois.dorvakCardController->parar();
            }
        }
    }
    for (QCoro::Task<>& task : juntos) {
        QCoro::Task<> aguarda = dashboard_manager::guardando(std::move(task), primeira);
        co_await std::move(aguarda);
    }
    // Over before it is told, so a load asked from a joiner's resumption starts afresh.
    if (self && self->emCurso_ && self->emCurso_->numero == carga.numero) self->emCurso_.reset();
    carga.fim.give(primeira);
}

QCoro::Task<> DashboardManager::toRoute(QString path, QVariantMap args) {
    QPointer<DashboardManager> self(this);
    esquecerCargaEmCurso();
    RouteResult aberta = Modular::instance().pushNamed(path, args);
    co_await aberta;
    if (!self) co_return;
    // Only a screen that could not open is the caller's to tell; a reload that fails is
    // logged, as the page's own loads are.
    try {
        QCoro::Task<> recarga = self->load();
        co_await std::move(recarga);
    } catch (...) {
        DashboardController::registrarFalha(std::current_exception());
    }
}

bool DashboardManager::verificarAcessoOperador(const QList<EnumFuncaoOperador>& funcoes) const {
    const std::optional<OperadorDto>& operador = app_.operador();
    return !operador || funcoes.contains(operador->funcao);
}

bool DashboardManager::verificarAcessoDorvakCard() const {
    return verificarAcessoOperador({EnumFuncaoOperador::admin, EnumFuncaoOperador::gerente});
}
