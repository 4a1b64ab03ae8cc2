/*
 * Hands the finishing of an entry to the loading dialog as a job and gives the service's result
 * back to the awaiting caller.
 */
#include "app/modules/estoque/submodules/estoque_finalizacao/components/finalizacao_entrada_dialog.h"

#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"
#include "app/shared/components/dialogs/loading_dialog.h"

// The list and the entry are taken by value so that they live in the coroutine's frame: the job
// refers to them, and a reference parameter could dangle while the coroutine is suspended.
QCoro::Task<EstoqueFinalizacaoEntradaDto> FinalizacaoEntradaDialog::finalizar(QWidget* context,
                                                                              std::shared_ptr<EstoqueFinalizacaoEntradaService> servico,
                                                                              QList<GerenciaCustoDto> gerenciaCustos, EntradaDto entrada) {
    // The finishing works on the records this frame keeps until the dialog has closed.
    auto trabalho = [servico = std::move(servico), &gerenciaCustos, &entrada](LoadingDialogController&) {
        return servico->finalizar(gerenciaCustos, entrada);
    };
    const QString mensagem = QStringLiteral("Finalizando entrada...");
    co_return co_await LoadingDialog::inProgress(context, mensagem, std::move(trabalho));
}
