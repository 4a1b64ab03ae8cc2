#include "app/modules/dashboard/controllers/dorvak_card_controller.h"

#include <QPointer>

#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/time/app_timer.h"
#include "pkg_utils/exceptions/app_exception.h"

DorvakCardController::DorvakCardController(std::shared_ptr<DorvakService> service, QObject* parent)
    : QObject(parent), service_(std::move(service)) {}

DorvakCardController::~DorvakCardController() = default;

bool DorvakCardController::ativo() const { return timer_ && timer_->isActive(); }

int DorvakCardController::periodoMs(int falhasConsecutivas) {
    switch (falhasConsecutivas) {
    case 0: return 60 * 1000;
    case 1: return 180 * 1000;
    case 2: return 300 * 1000;
    default: return 600 * 1000;
    }
}

int DorvakCardController::proximaLeituraEmMs() const { return ativo() ? timer_->interval() : -1; }

QCoro::Task<> DorvakCardController::load() {
    if (ativo() && loading_) co_return;
    iniciarPolling();
    QCoro::Task<> lendo = atualizar(geracao_);
    co_await std::move(lendo);
}

void DorvakCardController::parar() {
    timer_.reset();
    ++geracao_;
    falhasConsecutivas_ = 0;
    resultado_.reset();
    erro_.clear();
    loading_ = false;
    emit changed();
}

void DorvakCardController::dispose() {
    timer_.reset();
    ++geracao_;
}

void DorvakCardController::iniciarPolling() {
    const quint64 geracao = ++geracao_;
    timer_ = std::make_unique<AppTimer>();
    timer_->setInterval(periodoMs(falhasConsecutivas_));
    connect(timer_.get(), &AppTimer::timeout, this, [this, geracao] {
        if (!loading_) atualizar(geracao);
    });
    timer_->start();
}

QCoro::Task<> DorvakCardController::atualizar(quint64 geracao) {
    QPointer<DorvakCardController> self(this);
    loading_ = true;
    emit changed();
    auto lido = std::make_shared<DashboardDorvakResponseContract>();
    std::function<void()> ler = [service = service_, lido] { *lido = service->getDashboard(); };
    auto aguardaLeitura = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaLeitura);
    // Stopped or started again meanwhile: the answer belongs to a polling that is over.
    if (!self || geracao != geracao_ || !ativo()) co_return;
    if (falha) {
        resultado_.reset();
        try {
            std::rethrow_exception(falha);
        } catch (const AppException& e) {
            erro_ = e.text();
        } catch (const std::exception& e) {
            erro_ = QString::fromUtf8(e.what());
        } catch (...) {
        }
        if (erro_.isEmpty()) erro_ = QStringLiteral("Erro desconhecido.");
        ++falhasConsecutivas_;
    } else {
        resultado_ = *lido;
        erro_.clear();
        falhasConsecutivas_ = 0;
    }
    loading_ = false;
    iniciarPolling();
    emit changed();
}
