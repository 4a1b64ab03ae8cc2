/*
 * Runs the tax-data request off the UI thread and keeps its outcome as a status with either a
 * result or an exception, announcing each change of status. Finishing the entry does not look at
 * that state and goes straight to the finishing dialog.
 */
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/controllers/classificacao_fiscal_entrada_controller.h"

#include <QPointer>

#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/components/finalizacao_entrada_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

ClassificacaoFiscalEntradaController::ClassificacaoFiscalEntradaController(
    std::shared_ptr<DorvakService> dorvak, std::shared_ptr<EstoqueFinalizacaoEntradaService> finalizacao, QObject* parent)
    : QObject(parent), dorvak_(std::move(dorvak)), finalizacao_(std::move(finalizacao)) {}

QCoro::Task<> ClassificacaoFiscalEntradaController::classificar(EntradaDto entrada) {
    using Status = EnumClassificacaoFiscalEntradaStatus;
    if (status_ == Status::carregando || status_ == Status::sucesso) co_return;
    QPointer<ClassificacaoFiscalEntradaController> self(this);
    resultado_.reset();
    excecao_ = nullptr;
    setStatus(Status::carregando);
    // The worker writes here and not into a member, and holds its own pointer to the service, so
    // it can end after the controller is gone.
    auto resumo = std::make_shared<std::optional<ClassificacaoFiscalResponseContract>>();
    std::function<void()> pedir = [dorvak = dorvak_, entrada = std::move(entrada), resumo] {
        *resumo = dorvak->processarClassificacaoFiscalNotaEntrada(entrada);
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(pedir));
    // The controller may have been destroyed during the wait; no member may be touched then.
    if (!self) co_return;
    if (falha) {
        excecao_ = falha;
        setStatus(Status::erro);
        co_return;
    }
    // Stored before the status changes, because listeners of `changed` read the result at once.
    resultado_ = std::move(*resumo);
    setStatus(Status::sucesso);
}

void ClassificacaoFiscalEntradaController::setStatus(EnumClassificacaoFiscalEntradaStatus status) {
    status_ = status;
    emit changed();
}

QCoro::Task<EstoqueFinalizacaoEntradaDto> ClassificacaoFiscalEntradaController::save(QWidget* context, QList<GerenciaCustoDto> gerenciaCustos,
                                                                                    EntradaDto entrada) {
    co_return co_await FinalizacaoEntradaDialog::finalizar(context, finalizacao_, std::move(gerenciaCustos), std::move(entrada));
}
