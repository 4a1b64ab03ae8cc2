#include "app/modules/dashboard/controllers/totais_caixa_atual_card_controller.h"

#include <QPointer>

#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

TotaisCaixaAtualCardController::TotaisCaixaAtualCardController(std::shared_ptr<IFechamentoCaixaService> service,
                                                               std::function<QString()> idDispositivo, QObject* parent)
    : DashboardCardItemController(parent), service_(std::move(service)), idDispositivo_(std::move(idDispositivo)) {}

QCoro::Task<> TotaisCaixaAtualCardController::execute() {
    QPointer<TotaisCaixaAtualCardController> self(this);
    auto lido = std::make_shared<std::optional<FechamentoCaixaDto>>();
    std::function<void()> ler = [service = service_, lido, id = idDispositivo_()] { *lido = service->getCurrent(id); };
    auto aguardaLeitura = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaLeitura);
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return;
    if (const std::optional<FechamentoCaixaDto>& caixa = *lido) {
        double total = 0;
        for (const FechamentoCaixaFormaPagamentoDto& forma : caixa->fechamentoCaixaFormaPagamentos) total += forma.valor;
        valorTotal_ = total;
        dataHoraAbertura_ = caixa->dataAbertura;
        dataHoraFechamento_ = caixa->dataFechamento;
    } else {
        valorTotal_.reset();
        dataHoraAbertura_ = QDateTime();
        dataHoraFechamento_ = QDateTime();
    }
    emit changed();
}
