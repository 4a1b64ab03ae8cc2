// The counter's cash-register actions: opening the register, withdrawals and deposits with
// their receipts, and the cash drawer.
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include "app/app_controller.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/extensions/future_extension.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/worker_pool.h"

namespace {

// Builds a new record and saves it through the matching service. The caller names Dto, while
// Service is deduced from the first argument, so withdrawals and deposits fill the same fields in
// the same way.
template <typename Dto, typename Service>
void salvarMovimentoDeCaixa(Service& service, AppController* app, const QString& idDispositivo,
                            const QString& observacao, double valor) {
    Dto movimento;
    movimento.base = BaseDtoFields();
    movimento.valor = valor;
    movimento.idDispositivo = idDispositivo;
    // The operator's id is filled in only when the app, its operator and the operator's base all
    // exist. Without one of them the movement is still saved, with idOperador left at its default.
    if (app && app->operador() && app->operador()->base) movimento.idOperador = app->operador()->base->id;
    movimento.observacao = observacao;
    try {
        service.saveOrUpdate(movimento);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        // A bare throw passes on the same exception with its own type, so the log entry does not
        // hide the failed save from the caller.
        throw;
    }
}

}  // namespace

void PdvController::verificarCaixaAberto() { set(temCaixaAberto_, s_.fechamentoCaixaService->temCaixaAberto(idDispositivo())); }

QCoro::Task<> PdvController::abrirCaixaDialog() {
    QPointer<PdvController> self(this);
    if (isAutoatendimento()) {
        QCoro::Task<std::optional<OperadorDto>> pedido = s_.dialogos->solicitarPermissao(
            QStringLiteral("Necessário permissão para abrir o caixa."),
            QStringLiteral("Permissão concedida para abrir o caixa de dentro do Autoatendimento."),
            EnumTipoAutenticacao::abrirCaixaNoAutoatendimento);
        const std::optional<OperadorDto> autorizado = co_await std::move(pedido);
        // A refused permission ends here, before the register is looked at and with
        // temCaixaAberto_ left as it was.
        if (!self || !autorizado) co_return;
    }
    // The service is asked again instead of relying on temCaixaAberto_. With a register already
    // open, the dialog is skipped and only the flag is refreshed.
    if (!s_.fechamentoCaixaService->temCaixaAberto(idDispositivo())) {
        QCoro::Task<> dialogo = s_.dialogos->aberturaCaixa();
        co_await std::move(dialogo);
        if (!self) co_return;
    }
    // Runs even when the dialog was closed without opening anything, so the flag follows what the
    // service reports and not what the dialog was meant to do.
    verificarCaixaAberto();
}

void PdvController::abrirCaixa(const QString& idDispositivo, const QDateTime& dataAbertura, double valor) {
    // Comes first because a throw here must leave both the flag and the drawer alone.
    s_.fechamentoCaixaService->abrirCaixa(idDispositivo, dataAbertura, valor);
    verificarCaixaAberto();
    abrirGavetaSemExibirErro();
}

std::unique_ptr<FechamentoCaixaStore> PdvController::getCaixa() {
    return FechamentoCaixaStore::fromDto(s_.fechamentoCaixaService->getCurrent(idDispositivo()));
}

void PdvController::realizarSangria(const QString& observacao, double valor) {
    salvarMovimentoDeCaixa<SangriaDto>(*s_.sangriaService, s_.appController, idDispositivo(), observacao, valor);
}

void PdvController::realizarSuprimento(const QString& observacao, double valor) {
    salvarMovimentoDeCaixa<SuprimentoDto>(*s_.suprimentoService, s_.appController, idDispositivo(), observacao, valor);
}

bool PdvController::verificaImpressora() const {
    return a_.comprovantesCaixaService && a_.comprovantesCaixaService->impressoraHabilitada();
}

// Sent from a worker and never waited for: a drawer or printer that does not answer never
// holds up the operator, and its failure goes to the log.
void PdvController::abrirGavetaSemExibirErro() {
    // No receipt service means nothing to open, and the call ends quietly, whereas printing a
    // receipt throws in the same case.
    if (!a_.comprovantesCaixaService) return;
    (void)QtConcurrent::run(workerPool(), [servico = a_.comprovantesCaixaService] { servico->abrirGavetaSemExibirErro(); });
}

QCoro::Task<> PdvController::imprimirSangriaSuprimento(bool isSangria, const QString& observacao, double valor) {
    if (!a_.comprovantesCaixaService) throw AppException(QStringLiteral("Impressora não configurada."));
    configComprovantes_ = a_.comprovantesCaixaService->configComprovantes();
    notify();
    // The printer is written to on a worker: a slow or silent printer never holds the screen.
    QFuture<void> impressao = QtConcurrent::run(workerPool(), [servico = a_.comprovantesCaixaService, isSangria, observacao, valor] {
        servico->imprimirSangriaSuprimento(isSangria, observacao, valor);
    });
    // After this wait only the local future is used and no member is touched, so no check that the
    // controller still exists is needed.
    co_await FutureExtension::detail::finishesFirst(impressao, std::nullopt, std::nullopt);
    FutureExtension::detail::outcome(impressao);
}
