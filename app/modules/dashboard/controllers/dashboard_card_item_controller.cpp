#include "app/modules/dashboard/controllers/dashboard_card_item_controller.h"

#include <QPointer>

#include "pkg_utils/exceptions/app_exception.h"
#include "app/shared/utils/logger.h"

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
    if (atualizando_) {
        outraPedida_ = true;
        return;
    }
    atualizando_ = true;
    atualizarEnquantoPedido();
}

QCoro::Task<> DashboardCardItemController::atualizarEnquantoPedido() {
    QPointer<DashboardCardItemController> self(this);
    do {
        outraPedida_ = false;
        try {
            QCoro::Task<> lendo = execute();
            co_await std::move(lendo);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
        if (!self) co_return;
    } while (outraPedida_);
    atualizando_ = false;
}
