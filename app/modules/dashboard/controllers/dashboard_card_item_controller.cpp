/*
 * Runs execute() either through load(), which reports progress and failure to the card, or through
 * a delayed refresh. atualizar() arms two timers, and the first to fire stops the other and starts
 * the read. A request made during that read is only remembered, and arms the timers again once it
 * ends.
 */
#include "app/modules/dashboard/controllers/dashboard_card_item_controller.h"

#include <QPointer>

#include "pkg_utils/exceptions/app_exception.h"
#include "app/shared/utils/logger.h"

DashboardCardItemController::DashboardCardItemController(QObject* parent) : QObject(parent) {
    for (AppTimer* timer : {&sossego_, &esperaMaxima_}) {
        timer->setSingleShot(true);
        connect(timer, &AppTimer::timeout, this, &DashboardCardItemController::lerAtualizacao);
    }
}

QCoro::Task<> DashboardCardItemController::load() {
    QPointer<DashboardCardItemController> self(this);
    error_.clear();
    loading_ = true;
    emit changed();
    QString falha;
    try {
        QCoro::Task<> lendo = execute();
        co_await std::move(lendo);
    } catch (const AppException& e) {
        falha = e.text();
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    if (!self) co_return;
    error_ = falha;
    loading_ = false;
    emit changed();
}

void DashboardCardItemController::atualizar() {
    atualizando_ = true;
    if (lendo_) {
        outraPedida_ = true;
        return;
    }
    sossego_.start(kSossegoMs);
    // Not restarted while it runs, unlike sossego_: with a request every 100 ms the 300 ms of
    // quiet never pass, and this one starts the read at 2000 ms.
    if (!esperaMaxima_.isActive()) esperaMaxima_.start(kEsperaMaximaMs);
}

void DashboardCardItemController::lerAtualizacao() {
    sossego_.stop();
    esperaMaxima_.stop();
    lendo_ = true;
    atualizarUmaVez();
}

QCoro::Task<> DashboardCardItemController::atualizarUmaVez() {
    QPointer<DashboardCardItemController> self(this);
    outraPedida_ = false;
    try {
        QCoro::Task<> lendo = execute();
        co_await std::move(lendo);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    if (!self) co_return;
    lendo_ = false;
    if (outraPedida_) {
        outraPedida_ = false;
        // lendo_ must already be false here, or this call would only set outraPedida_ again and no
        // timer would start.
        atualizar();
    } else {
        atualizando_ = false;
    }
}
