/*
 * Counts three kinds of alert away from the interface's thread and announces them with a single
 * changed(). load() lets the worker fill a shared struct and copies into the fields only the
 * counts that were read, so qtd() can mix fresh counts with earlier ones.
 */
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"

#include <QPointer>

#include "app/modules/dashboard/services/i_dashboard_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

DashboardAlertasController::DashboardAlertasController(Dependencias d, QObject* parent) : QObject(parent), d_(std::move(d)) {}

int DashboardAlertasController::qtd() const {
    int qtd = 0;
    // A count not read yet weighs as zero: 1, 0 and 2500 give 2.
    for (const std::optional<qint64>& contagem : {qtdEstoqueMinimo_, qtdNotasOffline_, qtdProdutosNcmInvalido_})
        if (contagem.value_or(0) > 0) ++qtd;
    return qtd;
}

void DashboardAlertasController::setExpandido(bool expandido) {
    if (expandido_ == expandido) return;
    expandido_ = expandido;
    emit changed();
}

QCoro::Task<> DashboardAlertasController::load() {
    QPointer<DashboardAlertasController> self(this);
    struct Lidas {
        std::optional<qint64> estoqueMinimo;
        std::optional<qint64> notasOffline;
        std::optional<qint64> ncmInvalido;
        std::exception_ptr primeiraFalha;
    };
    auto lidas = std::make_shared<Lidas>();
    // The closure owns copies of the dependencies and shares lidas, so it needs nothing from the
    // controller while it runs. The device id and the NFC-e flag are evaluated here, before the
    // work is handed over.
    std::function<void()> contar = [d = d_, lidas, id = d_.idDispositivoAtual(), nfce = d_.nfceHabilitada()] {
        const auto cada = [&lidas](const std::function<void()>& leitura) {
            try {
                leitura();
            } catch (...) {
                if (!lidas->primeiraFalha) lidas->primeiraFalha = std::current_exception();
            }
        };
        cada([&] { lidas->notasOffline = d.service->getQtdNotasContingenciaOffline(id); });
        cada([&] { lidas->estoqueMinimo = d.service->getQtdProdutosComEstoqueMenorMinimo(); });
        // With NFC-e off this stores 0 rather than nothing, so it replaces a count left from when
        // it was on.
        cada([&] { lidas->ncmInvalido = nfce ? d.service->getQtdProdutosNcmInvalido() : 0; });
    };
    auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(contar));
    const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return;
    if (lidas->estoqueMinimo) qtdEstoqueMinimo_ = lidas->estoqueMinimo;
    if (lidas->notasOffline) qtdNotasOffline_ = lidas->notasOffline;
    if (lidas->ncmInvalido) qtdProdutosNcmInvalido_ = lidas->ncmInvalido;
    emit changed();
    // Thrown last, so the counts that were read are already stored and announced when the caller
    // gets the failure.
    if (lidas->primeiraFalha) std::rethrow_exception(lidas->primeiraFalha);
}

QString DashboardAlertasController::descricaoQuantidade(qint64 quantidade, const QString& singular, const QString& plural) {
    const QString numero = quantidade >= 1000 ? QStringLiteral("999+") : QString::number(quantidade);
    // Zero takes the singular too, as in "0 Nota".
    return numero + u' ' + (quantidade < 2 ? singular : plural);
}
