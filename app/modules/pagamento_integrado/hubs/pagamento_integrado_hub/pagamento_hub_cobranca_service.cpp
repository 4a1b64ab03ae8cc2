/*
 * Runs one charge on the POS app as a coroutine around a shared Corrida, which ties together the
 * hub's listeners, the operator's cancel and the wait. A matching confirmation resolves the
 * result; an error, a lost connection, a refused confirmation or the abort timer fails it. A
 * cancel passes from the dialog's worker through a queued call to aoCancelar, which starts the
 * timer and sends the abort but does not itself end the charge. On the way out ativa is cleared
 * first, so cancels and notices that finish late find the charge over.
 */
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_cobranca_service.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_resultado.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/extensions/double_extension.h"

namespace pagamento_hub_cobranca_service {

// One charge's state, shared with what may outlast the charge: the cancel the dialog's worker
// posts, the abort sent, a notice still on screen.
struct Corrida : std::enable_shared_from_this<Corrida> {
    std::shared_ptr<PagamentoHub> hub;
    PagamentoHubDto pedido;
    QString serialPOS;
    LoadingDialogController* loading = nullptr;
    // Kept here so that avisar can put it back on the dialog; it holds the Corrida only weakly, so
    // storing it inside makes no ownership cycle.
    std::function<void()> cancelar;
    // The last text shown before a cancel, put back on the dialog when the app could not take the
    // abort.
    QString ultimoStatus;
    PagamentoHubResultado<TransacaoHubDto> resultado;
    std::shared_ptr<TimeoutHelperState> estado = std::make_shared<TimeoutHelperState>();
    AppTimer aborto;
    // The context of the hub's listeners: gone, they are too.
    std::unique_ptr<QObject> escuta = std::make_unique<QObject>();
    // False once the wait has ended; aoCancelar and avisar may run after that and check it before
    // they touch the timer or the dialog.
    bool ativa = true;

    void mostrar(const QString& texto) const {
        if (!loading || loading->cancelado() || texto.isEmpty()) return;
        try {
            loading->setMessage(texto);
        } catch (const std::exception&) {
            // Cancelled meanwhile: the message stays as it was.
        }
    }
};

// Takes the shared pointer by value, so the hub, serial and request stay alive until the send
// ends, even if the charge finishes first.
QCoro::Task<> abortar(std::shared_ptr<Corrida> c) {
    try {
        co_await c->hub->abortarPagamento(c->serialPOS, c->pedido);
    } catch (const std::exception& falha) {
        // The abort timer still ends the charge.
        Logger::saveLogFile(falha, QStringLiteral("Hub de pagamentos: AbortarPagamento não enviado."), true);
    }
}

void aoCancelar(const std::shared_ptr<Corrida>& c) {
    // The cancel is queued, so it can arrive after the charge has ended or its result is settled;
    // it is then dropped.
    if (!c->ativa || c->resultado.liquidado()) return;
    // Started before the abort is sent, so a send that fails or hangs still leaves the charge 18
    // seconds from its end.
    c->aborto.start(PagamentoHubCobrancaService::kEsperaAbortoMs);
    abortar(c);
}

// Waits for the notice callback, when there is one, and then makes the charge cancellable again. A
// std::exception from the callback is logged and does not fail the charge.
QCoro::Task<> avisar(std::shared_ptr<Corrida> c, std::function<QCoro::Task<void>(QString, QString)> aoAvisar,
                     PagamentoAvisoHubDto aviso) {
    if (aoAvisar) {
        try {
            co_await aoAvisar(aviso.mensagem, aviso.titulo);
        } catch (const std::exception& falha) {
            Logger::saveLogFile(falha, QString(), true);
        }
    }
    // Checked after the wait, since the charge may have ended while the notice was up. The dialog
    // is a plain pointer this code does not own, so it is left alone by then.
    if (c->ativa && c->loading) c->loading->setCancelFunction(c->cancelar);
}

}  // namespace pagamento_hub_cobranca_service

PagamentoHubCobrancaService::PagamentoHubCobrancaService(std::shared_ptr<PagamentoHub> hub) : hub_(std::move(hub)) {}

QCoro::Task<TransacaoHubDto> PagamentoHubCobrancaService::cobrar(IPagamentoHub::Cobranca cobranca) { return executar(hub_, std::move(cobranca)); }

QCoro::Task<TransacaoHubDto> PagamentoHubCobrancaService::executar(std::shared_ptr<PagamentoHub> conexao, IPagamentoHub::Cobranca cobranca) {
    using namespace pagamento_hub_cobranca_service;
    auto c = std::make_shared<Corrida>();
    c->hub = conexao;
    c->pedido = cobranca.pedido;
    c->serialPOS = cobranca.pos.serial;
    c->loading = cobranca.loading;
    // The listeners take a plain pointer: they go with escuta, which the Corrida owns. A shared
    // pointer stored in the hub's connections would close a cycle, as the Corrida also holds the
    // hub.
    Corrida* k = c.get();
    c->aborto.setSingleShot(true);
    QObject::connect(&c->aborto, &AppTimer::timeout, c->escuta.get(), [k] { k->resultado.falhar(kTempoCancelamento); });

    PagamentoHub* hub = conexao.get();
    QObject* escuta = c->escuta.get();
    QObject::connect(hub, &PagamentoHub::desconectado, escuta, [k] { k->resultado.falhar(PagamentoHub::kConexaoPerdida); });
    QObject::connect(hub, &PagamentoHub::statusPagamento, escuta, [k](const StatusPagamentoHubDto& status) {
        // Set even after a cancel, so the app's news still renews the window while the abort is
        // pending. The text is not recorded then, which leaves ultimoStatus as it was before the
        // cancel.
        k->estado->keepWaiting = true;
        if (k->loading && k->loading->cancelado()) return;
        k->ultimoStatus = status.mensagem.trimmed().isEmpty() ? QStringLiteral("PROCESSANDO") : status.mensagem;
        k->mostrar(k->ultimoStatus);
    });
    QObject::connect(hub, &PagamentoHub::erro, escuta, [k](const PagamentoErroHubDto& erro) { k->resultado.falhar(erro.mensagem); });
    QObject::connect(hub, &PagamentoHub::aviso, escuta, [k, aoAvisar = cobranca.aoAvisar](const PagamentoAvisoHubDto& aviso) {
        // The app could not take the abort: the charge goes on and can be cancelled again.
        if (aviso.codigo == QLatin1String("deeplink_error")) {
            // Without this the timer begun by the failed abort would still end a charge that goes
            // on.
            k->aborto.stop();
            if (k->loading) {
                k->loading->setCancelFunction({});
                // mostrar writes nothing while the dialog counts as cancelled, so this has to come
                // before the last status is shown again.
                k->loading->setCancel(false);
            }
            k->mostrar(k->ultimoStatus);
        }
        // Not awaited: the notice runs on its own, and the shared pointer keeps the Corrida alive
        // for it. The cancel function taken off above comes back when it ends.
        avisar(k->shared_from_this(), aoAvisar, aviso);
    });
    QObject::connect(hub, &PagamentoHub::pagamentoEfetuado, escuta, [k](const TransacaoHubDto& transacao) {
        // Another payment's confirmation on this connection is not this charge's.
        if (transacao.codigoExterno != k->pedido.codigoExterno) {
            Logger::saveLogFile(QStringLiteral("Hub de pagamentos: confirmação de outro pagamento ignorada."), QString(), true);
            return;
        }
        // This payment's, but not for what was charged: nothing is paid, and the operator is told.
        if (const QString recusa = transacao.recusaComoConfirmacaoDe(k->pedido); !recusa.isEmpty()) {
            Logger::saveLogFile(QStringLiteral("Hub de pagamentos: confirmação recusada da transação %1 (valor %2, cobrado %3, "
                                               "cancelada em \"%4\").")
                                    .arg(transacao.idTransacao, DoubleExtension::shortestText(transacao.valor),
                                         DoubleExtension::shortestText(k->pedido.valor),
                                         transacao.dataHoraCancelada.toString(Qt::ISODateWithMs)),
                                QString(), true);
            k->resultado.falhar(recusa);
            return;
        }
        k->resultado.resolver(transacao);
    });
    // The dialog runs its cancel on a worker of its own: the abort starts on this thread.
    c->cancelar = [fraca = std::weak_ptr<Corrida>(c)] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [fraca] {
                if (const std::shared_ptr<Corrida> corrida = fraca.lock()) aoCancelar(corrida);
            },
            Qt::QueuedConnection);
    };
    if (c->loading) c->loading->setCancelFunction(c->cancelar);

    TransacaoHubDto transacao;
    std::exception_ptr falha;
    try {
        co_await conexao->solicitarPagamento(c->serialPOS, c->pedido);
        // The wait and the question to the counter share c->estado, the same state the status
        // listener marks.
        transacao = co_await FutureExtension::withTimeout(
            c->resultado.future(), PagamentoHubEspera::kJanela, *c->estado,
            PagamentoHubEspera::perguntaDeContinuar(cobranca.aoExpirar, c->estado));
    } catch (...) {
        falha = std::current_exception();
    }
    // Order matters: the charge is marked over, then the listeners, timer and dialog cancel are
    // taken down, and the connection is closed last, when none of them can react to it.
    c->ativa = false;
    c->escuta.reset();
    c->aborto.stop();
    if (c->loading) c->loading->setCancelFunction({});
    conexao->dispose();
    if (falha) std::rethrow_exception(falha);
    co_return transacao;
}
