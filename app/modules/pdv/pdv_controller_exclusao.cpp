/*
 * Gives back what a sale has charged and leaves the sale, in three situations: deleting a recorded
 * sale, abandoning the sale in progress, and removing one payment from it. Deletion builds a list
 * of steps that share one VendaDto, so a later step sees what an earlier one marked; the other two
 * work on the payment stores of venda_. A charge with idFaturaContaDigital is refunded at the
 * digital account, and other active ones go through the payment hub. Dialogs and slow calls
 * suspend these coroutines, so they hold a QPointer to the controller and test it before touching
 * members again.
 */
#include <QPointer>
#include <algorithm>

#include "app/modules/integracoes/conta_digital/components/step_cancelar_pix_store.h"
#include "app/modules/integracoes/conta_digital/enums/enum_status_analytics.h"
#include "app/modules/integracoes/conta_digital/services/cancelamento_cobrancas_conta_digital.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/ordem_pagamento/services/envio_ordem_pagamento_venda.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_api_service.h"
#include "app/modules/pdv/components/stepper_excluir_negociacao/cancelamento_transacoes_pos.h"
#include "app/modules/pdv/components/stepper_excluir_negociacao/step_cancelar_transacao_pos_store.h"
#include "app/modules/pdv/components/stepper_excluir_negociacao/stepper_excluir_negociacao_dialog.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/utils/pos_utils.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/time/clock.h"
#include "app/shared/time/espera_no_relogio.h"
#include "app/shared/utils/coleta_dados_util.h"

namespace {

const QString kNaoFoiPossivelCancelarTransacao = QStringLiteral("Não foi possível cancelar a transação.");
constexpr int kEsperaAntesDoComprovanteMs = 500;

QString aplicativoNaoVinculado(const QString& codigoAutorizacao) {
    return QStringLiteral("O aplicativo que realizou a transação \"") + codigoAutorizacao +
           QStringLiteral("\" não está mais vinculado com este dispositivo.");
}

// Decides the refund route of a payment. It stays true after the charge was cancelled, so code
// that refunds must also test cancelada().
bool temCobrancaContaDigital(const VendaFormaPagamentoDto& f) {
    return f.transacao && f.transacao->idFaturaContaDigital.has_value();
}

// A payment without a base has no deletion mark and counts as live.
bool pixVivo(const VendaFormaPagamentoDto& f) {
    return f.formaPagamento == EnumFormaPagamento::pix && !(f.base && f.base->isDeleted());
}

}  // namespace

// Needs an enabled printer plus one of two settings: cancellation receipts, or PIX receipts when
// the sale has a live PIX payment. With only the PIX setting on, a sale paid in cash gives false
// and one paid by PIX gives true. The null test of comprovanteService also covers
// imprimirCancelamento, which uses the service without testing it.
bool PdvController::deveImprimirCancelamento(const VendaDto& venda) const {
    if (!t_.comprovanteService || !t_.comprovanteService->temImpressoraHabilitada()) return false;
    const QList<VendaFormaPagamentoDto> formas = venda.pagamento.formasPagamento();
    return configComprovantes_.habilitadoCancelamento ||
           (configComprovantes_.habilitadoPix && std::any_of(formas.begin(), formas.end(), pixVivo));
}

// Call only after deveImprimirCancelamento answered true, since comprovanteService is dereferenced
// directly. The note stays empty when the sale has none or there is no note service, and the
// receipt is printed without it.
void PdvController::imprimirCancelamento(const VendaDto& venda) {
    std::optional<NotaFiscalDto> nota;
    if (!venda.idNotaFiscal.isEmpty() && t_.notaFiscalService) nota = t_.notaFiscalService->getById(venda.idNotaFiscal);
    ConfigComprovantesDto config = configComprovantes_;
    // The settings are read again at print time; the copy held by the controller serves when there
    // is no service or it has nothing stored.
    if (a_.configComprovantesService) config = a_.configComprovantesService->get().value_or(config);
    t_.comprovanteService->imprimirCancelamento(venda, nota, config.habilitadoLogoEmpresa);
}

// Refusals are thrown as AppException before any question is asked. Backing out of a question
// returns the record without deleting the sale. Once the step dialog has run, the shared record is
// returned with the marks the steps left on it. The sale is taken by value, so it lives in the
// coroutine frame while the caller's object may go away.
QCoro::Task<VendaDto> PdvController::excluirNegociacao(QWidget* context, VendaDto venda) {
    QPointer<PdvController> self(this);
    const QList<VendaFormaPagamentoDto> formas = venda.pagamento.formasPagamento();
    // One payment already counted in a register closing is enough to refuse, because deleting it
    // would change a closing already made.
    if (std::any_of(formas.begin(), formas.end(), [](const VendaFormaPagamentoDto& f) { return f.fechadoEmCaixa; }))
        throw AppException(QStringLiteral(
            "Não é possível excluir uma negociação que possua um pagamento já incluído em um fechamento de caixa."));
    // Looks up the sale's note, then a note that references it. If that second one exists and is
    // not cancelled, the deletion is refused; a sale whose note is not found, or is not
    // referenced, goes on.
    if (!venda.idNotaFiscal.trimmed().isEmpty() && t_.notaFiscalService) {
        if (const std::optional<NotaFiscalDto> nota = t_.notaFiscalService->getById(venda.idNotaFiscal); nota && nota->base) {
            const std::optional<NotaFiscalDto> referenciadora =
                t_.notaFiscalService->getByIdNotaFiscalReferenciada(nota->base->id);
            if (referenciadora && referenciadora->situacao != EnumSituacaoNotaFiscal::cancelada)
                throw AppException(QStringLiteral("É necessário cancelar a NF-e antes de excluir a venda."));
        }
    }
    // Without dialogs nobody can confirm, so nothing is deleted.
    if (!t_.dialogos) co_return venda;
    const bool confirmada = co_await t_.dialogos->confirmarExclusaoNegociacao(context, venda);
    // The controller may have been destroyed while the question was open, so self is tested
    // together with the answer before any member is read.
    if (!confirmada || !self) co_return venda;

    const bool ordemPendente = std::any_of(venda.ordensPagamento.begin(), venda.ordensPagamento.end(),
                                           [](const VendaOrdemPagamentoDto& o) { return o.status == EnumStatusOrdemPagamento::pendente; });
    // Only a tab asks about its pending order; on other sale types a pending order is left as it
    // is and the deletion goes on.
    if (ordemPendente && venda.tipoVenda == EnumTipoVenda::atendimento) {
        const bool excluirOrdem = co_await t_.dialogos->confirmar(
            context, QStringLiteral("Excluir ordem de pagamento"),
            QStringLiteral("O atendimento possui uma ordem de pagamento pendente. Deseja excluir a ordem de pagamento?"),
            QStringLiteral("Excluir"));
        if (!excluirOrdem || !self) co_return venda;
        // Orders are settled one at a time, before any deletion step is built. A failure is
        // rethrown from here, so the sale is kept when one of its orders could not be cancelled.
        for (VendaOrdemPagamentoDto& ordem : venda.ordensPagamento) {
            if (ordem.status != EnumStatusOrdemPagamento::pendente) continue;
            // Copied to a local so that the work below captures the service itself and does not
            // reach through the controller from another thread.
            const std::shared_ptr<IOrdemPagamentoApiService> api = t_.ordemPagamentoApiService;
            // An order never confirmed is settled with the service first: it is the number it
            // answers that is cancelled, or none waits on a POS.
            auto numero = std::make_shared<std::optional<int>>();
            // Named before it is awaited: GCC 12 destroys the captures of a lambda written inside an
            // awaited call twice.
            auto cancelamento = [api, terminais = a_.ordemPagamentoConfigPosService, venda, ordem, numero] {
                if (!api) throw AppException(QStringLiteral("Serviço de ordens de pagamento não configurado."));
                *numero = EnvioOrdemPagamentoVenda::numeroNoServico(*api, terminais.get(), venda, ordem);
                if (*numero) api->cancelarOrdemPagamento(**numero);
            };
            // outcomeOf hands back the exception of the work, or null on success, so the failure
            // is rethrown here in the coroutine.
            const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(cancelamento));
            if (falha) std::rethrow_exception(falha);
            // When the service answered no number there was nothing to cancel there: the order
            // keeps the number it had and is still marked cancelled.
            if (*numero) ordem.idOrdemPagamento = **numero;
            ordem.status = EnumStatusOrdemPagamento::cancelada;
        }
        if (!self) co_return venda;
    }

    // The POS step marks its progress on these copies. They are shared so that each run of the
    // step, a retry included, gets the same list with the earlier marks on it.
    auto copias = std::make_shared<QList<VendaFormaPagamentoDto>>(POSUtils::filtrarTransacoesParaCancelamento(formas));
    carregarContaDigitalConfig();
    // A copy for the refund step, which then has no need to read the controller's member while it
    // runs.
    const std::optional<ContaDigitalConfigDto> contaDigital = contaDigitalConfig_;
    const bool cobrancaContaDigital = std::any_of(formas.begin(), formas.end(), temCobrancaContaDigital);
    // With PIX at the counter switched off, the refund step further down is not added, so the
    // operator must accept that the sale goes without a refund.
    if (cobrancaContaDigital && contaDigital && !contaDigital->habilitadoPixPdv) {
        const bool continuar = co_await t_.dialogos->confirmar(
            context, QStringLiteral("Atenção"),
            QStringLiteral("O Pix PDV está desabilitado. A venda será excluída sem estorno. Continuar mesmo assim?"),
            QStringLiteral("CONTINUAR"));
        if (!continuar || !self) co_return venda;
    }

    // Copied only now, after the order loop, so that the record handed to the service carries the
    // orders already marked cancelled. From here on the steps write to registro and venda keeps
    // the state before them.
    auto registro = std::make_shared<VendaDto>(venda);
    const QString nome = QStringLiteral("Negociação");
    QList<std::shared_ptr<StepStore>> steps;
    const std::shared_ptr<IVendaService> vendaService = a_.vendaService;
    // Deleting the sale comes first in the list; refunds and printing follow it. A retry of a
    // later step does not repeat this one.
    steps << std::make_shared<StepStore>(
        QStringLiteral("Excluir ") + nome.toLower(), QStringLiteral("Excluindo ") + nome.toLower() + QStringLiteral("..."),
        StepStore::OnError{},
        [registro, vendaService](StepStore&, bool) {
            // The service receives the record with the flag already set. The catch below takes it
            // back on any failure, because callers read vendaCancelada to know whether the sale is
            // gone.
            registro->vendaCancelada = true;
            try {
                if (!vendaService) throw AppException(QStringLiteral("Não foi possível excluir a negociação."));
                // A document that came back without a cancellation protocol keeps the sale.
                if (!vendaService->cancelar(*registro))
                    throw AppException(QStringLiteral("A nota fiscal não foi cancelada. A negociação não foi excluída."));
            } catch (...) {
                registro->vendaCancelada = false;
                throw;
            }
        },
        false, QString(), nome + QStringLiteral(" excluída"));
    // Only a delivery with an online catalogue id has an order to cancel there as well.
    if (venda.tipoVenda == EnumTipoVenda::delivery && venda.delivery && !venda.delivery->idCatalogoOnline.isEmpty()) {
        steps << std::make_shared<StepStore>(
            QStringLiteral("Cancelar pedido"), QStringLiteral("Cancelando pedido..."), StepStore::OnError{},
            [registro, vendaService](StepStore&, bool) { vendaService->cancelarPedidoCatalogoOnline(*registro); }, true,
            QString(), QStringLiteral("Pedido cancelado"));
    }
    // The opposite case of the question above: with the PIX switch on, the charges are refunded in
    // a step and nothing is asked.
    if (cobrancaContaDigital && contaDigital && contaDigital->habilitadoPixPdv) {
        const std::shared_ptr<IContaDigitalService> contaDigitalService = t_.contaDigitalService;
        steps << std::make_shared<StepCancelarPixStore>(
            QStringLiteral("A venda será excluída sem o estorno."),
            [registro, contaDigital, contaDigitalService](StepStore&, bool) {
                // Tested inside the step, so that a bad configuration shows as the failure of this
                // step and does not stop the dialog from opening.
                if (!contaDigital || contaDigital->token.isEmpty() || !contaDigitalService)
                    throw AppException(
                        QStringLiteral("A configuração da Conta Digital não foi encontrada ou o token está inválido."));
                // A retry refunds only what is still open: each charge is marked as soon as its
                // own refund went through.
                QList<qint64> numeros;
                // Filled in step with numeros: the position of a charge in one list gives its
                // value in the other.
                QList<double> valores;
                for (const VendaFormaPagamentoDto& f : registro->pagamento.formasPagamento()) {
                    if (!temCobrancaContaDigital(f) || f.transacao->cancelada()) continue;
                    numeros << *f.transacao->idFaturaContaDigital;
                    valores << f.valor;
                }
                const QDateTime agora = Clock::current().now();
                // The callback runs once a charge was refunded and marks it on the record at once.
                // If 301 is refunded and 302 fails, 301 keeps its mark and the next run collects
                // only 302.
                contaDigitalService->cancelarCobrancas(numeros, contaDigital->token, [&](qint64 numero) {
                    // todas() reaches the payments held by the record, so the mark outlives this
                    // run of the step.
                    for (VendaFormaPagamentoDto& f : registro->pagamento.todas()) {
                        if (!temCobrancaContaDigital(f) || *f.transacao->idFaturaContaDigital != numero) continue;
                        // The other base fields are kept and only the deletion time is set, which
                        // is what makes cancelada() true for the transaction.
                        BaseDtoFields base = f.transacao->base.value_or(BaseDtoFields());
                        base.dataHoraDeletado = agora;
                        f.transacao->base = base;
                    }
                    // The instalment is counted among the charges of this run: with two charges
                    // the second is reported as 2/2, but when it is retried alone it is reported
                    // as 1/1.
                    const qsizetype posicao = numeros.indexOf(numero);
                    ColetaDadosUtil::pixPDV(EnumStatusAnalyticsHelper::evento(EnumStatusAnalytics::pixPdvEstornado),
                                            QStringLiteral("Parcela  %1/%2").arg(posicao + 1).arg(numeros.size()), 0,
                                            valores.value(posicao));
                });
            });
    }
    if (!copias->isEmpty()) {
        // One status object is shared by the work, which updates it, and by the step store, which
        // receives it as its last argument.
        auto status = std::make_shared<StatusCancelamentoTransacaoPos>();
        steps << std::make_shared<StepCancelarTransacaoPosStore>(
            [self, copias, status, registro](StepStore& step, bool) {
                // Whatever the outcome, the record shows the cancellations made so far.
                struct LevaCancelamentos {
                    QList<VendaFormaPagamentoDto>& copias;
                    VendaDto& registro;
                    // Being a destructor, this runs on a normal return and on an exception alike.
                    // If the second of three cancellations throws, the first still reaches the
                    // record with its date.
                    ~LevaCancelamentos() {
                        for (const VendaFormaPagamentoDto& copia : copias) {
                            if (!copia.base || !copia.transacao) continue;
                            for (VendaFormaPagamentoDto& f : registro.pagamento.todas()) {
                                // Copies and record payments are paired by payment id; a pair
                                // without a base or a transaction has nothing to carry over.
                                if (!f.base || f.base->id != copia.base->id || !f.transacao) continue;
                                BaseDtoFields base = f.transacao->base.value_or(BaseDtoFields());
                                // A copy not cancelled yet gives a null date here, so its payment
                                // in the record stays active.
                                base.dataHoraDeletado =
                                    copia.transacao->base ? copia.transacao->base->dataHoraDeletado : QDateTime();
                                f.transacao->base = base;
                            }
                        }
                    }
                } leva{*copias, *registro};
                // leva is already built at this point, so marks from an earlier run are carried
                // over even when the controller is gone.
                if (!self) throw OperationCanceledException();
                self->cancelarTransacoesPosExclusao(*copias, registro->tipoVenda.value_or(EnumTipoVenda::negociacao),
                                                    *status, step);
            },
            status);
    }
    // Decided now on the controller's own settings, while the printing itself uses registro, which
    // by then has the marks of the steps before it.
    if (deveImprimirCancelamento(venda)) {
        steps << std::make_shared<StepImpressora>([self, registro] {
            registro->vendaCancelada = true;
            EsperaNoRelogio::pausar(kEsperaAntesDoComprovanteMs);
            if (self) self->imprimirCancelamento(*registro);
        });
    }

    // Coming back from the dialog does not mean the sale was deleted: the operator may have closed
    // it on a failed step. registro->vendaCancelada tells which it was.
    co_await StepperExcluirNegociacaoDialog::show(context, steps);
    if (!self) co_return *registro;
    abrirGavetaSemExibirErro();
    // The last sale kept by the page is dropped only when it is the one handled here, compared by
    // id.
    if (ultimaVendaStore_.venda() && registro->base && ultimaVendaStore_.venda()->base().id == registro->base->id)
        ultimaVendaStore_.setVenda(nullptr);
    // The product list depends on stock only when it is filtered by it or shows it; otherwise the
    // reload is spared.
    if (apenasProdutosComEstoque_ || exibirEstoque_) recarregarProdutos();
    co_return *registro;
}

// Body of the POS step. It hands the controller's services to CancelamentoTransacoesPos and lets
// it work through copias, which keep the marks of what was cancelled.
void PdvController::cancelarTransacoesPosExclusao(QList<VendaFormaPagamentoDto>& copias, EnumTipoVenda tipoVenda,
                                                  StatusCancelamentoTransacaoPos& status, StepStore& step) {
    CancelamentoTransacoesPos cancelamento;
    // Without the service the lookup answers nothing, the same as for an app that is no longer
    // linked.
    cancelamento.aplicativo = [servico = t_.pagamentoIntegradoPOSService](const QString& id) {
        return servico ? servico->getById(id) : std::nullopt;
    };
    cancelamento.novoHub = t_.novoHub;
    cancelamento.dono = this;
    // Called after a cancellation to print its receipt; the step's label changes to the printing
    // message through the callback given along.
    cancelamento.aposCancelar = [this](const VendaFormaPagamentoDto& cancelado, StepStore& passo) {
        imprimirComprovanteTransacaoPos(cancelado, [&passo] { passo.setLabelLoading(QStringLiteral("Imprimindo comprovante...")); });
    };
    cancelamento.cancelar(copias, tipoVenda, status, step);
}

// Meant to be called away from the controller's thread: the refund runs on the calling thread, and
// the controller's state is read through runOnThreadOf. That call must finish before the next
// line, since its lambda fills locals by reference.
void PdvController::cancelarCobrancasContaDigital(const FormasPagamentoStores& pagamentos) {
    std::optional<ContaDigitalConfigDto> config;
    OffUiThread::runOnThreadOf(this, [&] { config = contaDigitalConfig_; });
    CancelamentoCobrancasContaDigital::cancelar(t_.contaDigitalService.get(), config, pagamentos, this);
    VendaDto vendaAtual;
    bool imprimir = false;
    // The sale is photographed after the refund. Copy and decision are taken together on the
    // controller's thread, and the slower printing then uses the copy.
    OffUiThread::runOnThreadOf(this, [&] {
        vendaAtual = venda_->toDto();
        imprimir = deveImprimirCancelamento(vendaAtual);
    });
    if (imprimir) imprimirCancelamento(vendaAtual);
}

// Used when leaving a sale that still has active charges. With apenasNovos only payments not yet
// saved are considered, and saved ones keep their transactions.
QCoro::Task<> PdvController::cancelarTransacoesAtivas(QWidget* context, OnErroImpressao onErroImpressao,
                                                     bool apenasNovos) {
    QPointer<PdvController> self(this);
    QPointer<QWidget> contexto(context);
    FormasPagamentoStores consideradas;
    if (venda_->pagamento()) {
        for (const std::shared_ptr<VendaFormaPagamentoStore>& p : venda_->pagamento()->formasPagamentos())
            if (!apenasNovos || !p->pagamentoSalvo()) consideradas << p;
    }
    QList<std::shared_ptr<StepStore>> steps;
    // This step has labels and no work of its own, so the dialog has something to show even when
    // no charge is active.
    steps << std::make_shared<StepStore>(QStringLiteral("Iniciando cancelamento"), QStringLiteral("Aguarde..."));
    FormasPagamentoStores pix;
    bool temTransacaoPos = false;
    for (const std::shared_ptr<VendaFormaPagamentoStore>& p : consideradas) {
        // For a sale with a PIX charge, a card charge and cash, pix gets one entry,
        // temTransacaoPos becomes true and the cash is skipped here.
        if (!p->transacaoAtiva()) continue;
        if (p->transacao()->idFaturaContaDigital)
            pix << p;
        else
            temTransacaoPos = true;
    }
    if (!pix.isEmpty()) {
        steps << std::make_shared<StepCancelarPixStore>(QStringLiteral("A venda será cancelada sem o estorno."),
                                                        [self, pix](StepStore&, bool) {
                                                            // The step may run after the controller was
                                                            // destroyed; it then ends as cancelled by the
                                                            // operation and touches nothing.
                                                            if (!self) throw OperationCanceledException();
                                                            self->cancelarCobrancasContaDigital(pix);
                                                        });
    }
    if (temTransacaoPos) {
        steps << std::make_shared<StepCancelarTransacaoPosStore>(
            [self, contexto, onErroImpressao, apenasNovos](StepStore&, bool) {
                if (!self) throw OperationCanceledException();
                // The POS coroutines use the sale's stores and the page's widgets, so they run on
                // the controller's thread while this step waits for them to end.
                OffUiThread::awaitOnThreadOf(self, [self, contexto, onErroImpressao, apenasNovos]() -> QCoro::Task<> {
                    if (!self) throw OperationCanceledException();
                    // The first choice also takes the unsaved payments out of the sale; the second
                    // leaves the payments in place with their transactions cancelled.
                    return apenasNovos ? self->cancelarTransacoesPOSNaoSalvos(contexto, onErroImpressao)
                                       : self->cancelarTransacoesPOS(contexto, onErroImpressao);
                });
            },
            std::make_shared<StatusCancelamentoTransacaoPos>());
    }
    co_await StepperLoadingDialog::show(context, steps);
}

// Cancels the charge of one payment and leaves the payment in the sale. A digital account charge
// is refunded first, then the POS route is tried for the same payment.
QCoro::Task<> PdvController::cancelarTransacaoAtiva(QWidget* context, std::shared_ptr<VendaFormaPagamentoStore> pagamento,
                                                   LoadingDialogController* loader, OnErroImpressao onErroImpressao) {
    QPointer<PdvController> self(this);
    if (contaDigitalConfig_ && contaDigitalConfig_->habilitadoPixPdv && pagamento->transacaoAtiva() &&
        pagamento->transacao()->idFaturaContaDigital) {
        auto cancelamento = [self, pagamento] {
            if (!self) throw OperationCanceledException();
            self->cancelarCobrancasContaDigital({pagamento});
        };
        // The refund blocks, so it runs off the UI thread; its failure is rethrown before the POS
        // part starts.
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(cancelamento));
        if (falha) std::rethrow_exception(falha);
        if (!self) co_return;
    }
    // The test looks at the whole sale, but only pagamento is passed on. When the active card
    // charge belongs to another payment, cancelarPagamentoPOS returns at once for a pagamento that
    // has no active transaction.
    const FormasPagamentoStores todas = venda_->pagamento() ? venda_->pagamento()->formasPagamentos() : FormasPagamentoStores{};
    const bool temTransacaoPos = std::any_of(todas.begin(), todas.end(), [](const auto& p) {
        return p->transacaoAtiva() && !p->transacao()->idFaturaContaDigital;
    });
    if (temTransacaoPos) co_await cancelarTransacoesPOS(context, onErroImpressao, pagamento, loader);
}

QCoro::Task<> PdvController::cancelarTransacoesPOS(QWidget* context, OnErroImpressao onErroImpressao,
                                                  std::shared_ptr<VendaFormaPagamentoStore> formaPagamento,
                                                  LoadingDialogController* loader) {
    // Every local of a coroutine stands before its first way out: the compiler would otherwise
    // destroy one that was never built.
    QPointer<PdvController> self(this);
    // With a payment given, only that one is handled; without it the whole list is walked in
    // order, and the first failure stops the walk.
    if (formaPagamento) {
        co_await cancelarPagamentoPOS(context, formaPagamento, loader, onErroImpressao);
        co_return;
    }
    const FormasPagamentoStores todas = venda_->pagamento() ? venda_->pagamento()->formasPagamentos() : FormasPagamentoStores{};
    for (const std::shared_ptr<VendaFormaPagamentoStore>& p : todas) {
        co_await cancelarPagamentoPOS(context, p, loader, onErroImpressao);
        if (!self) co_return;
    }
}

// Cancels one POS transaction in this order: find the linked app, ask the hub, mark the payment,
// print. Errors before the mark leave the transaction active; after it, a printing failure is not
// thrown to the caller.
QCoro::Task<> PdvController::cancelarPagamentoPOS(QWidget*, std::shared_ptr<VendaFormaPagamentoStore> pagamento,
                                                 LoadingDialogController* loader, OnErroImpressao onErroImpressao) {
    QPointer<PdvController> self(this);
    // Payments that came from a payment order or have no active transaction are passed over
    // silently, so callers may hand in the whole list.
    if (!pagamento->serialOrdemPagamentoAplicativo().isEmpty() || !pagamento->transacaoAtiva()) co_return;
    const QString idAplicativo = pagamento->transacao()->idPagamentoIntegradoAplicativo;
    // A transaction of a POS built into the device: this system has none to reach.
    if (idAplicativo.isEmpty()) throw AppException(kNaoFoiPossivelCancelarTransacao);
    const std::optional<PagamentoIntegradoPOSDto> aplicativo =
        t_.pagamentoIntegradoPOSService ? t_.pagamentoIntegradoPOSService->getById(idAplicativo) : std::nullopt;
    if (!aplicativo) throw AppException(aplicativoNaoVinculado(pagamento->transacao()->codigoAutorizacao));
    const std::shared_ptr<IPagamentoHub> hub = t_.novoHub ? t_.novoHub() : nullptr;
    if (!hub) throw AppException(QStringLiteral("Hub de pagamentos não configurado."));
    IPagamentoHub::Cancelamento cancelamento;
    cancelamento.pos = *aplicativo;
    cancelamento.pagamento = pagamento->toDto();
    cancelamento.tipoVenda = venda_->tipoVenda();
    cancelamento.loading = loader;
    const TransacaoHubDto resposta = co_await hub->cancelarTransacao(cancelamento);
    // A hub answer without a cancellation time counts as a refusal, and the payment keeps its
    // active transaction.
    if (resposta.dataHoraCancelada.isNull()) throw AppException(kNaoFoiPossivelCancelarTransacao);
    // The change is made on a copy and put back through setTransacao, so the payment receives it
    // in one piece.
    VendaFormaPagamentoTransacaoStore transacao = *pagamento->transacao();
    transacao.setCancelada(resposta.dataHoraCancelada);
    pagamento->setTransacao(transacao);
    if (loader) loader->setMessage(QStringLiteral("Pagamento cancelado"));
    // The cancellation stands from here on; without a printer, or with POS receipts off, the work
    // is complete.
    if (!self || !t_.comprovanteService || !t_.comprovanteService->temImpressoraHabilitada() ||
        !configComprovantes_.habilitadoTransacaoPOS)
        co_return;
    if (loader) loader->setMessage(QStringLiteral("Imprimindo comprovante..."));
    // Printing runs off the UI thread and gets this copy, not the store.
    const VendaFormaPagamentoDto cancelado = pagamento->toDto();
    // A printing failure never undoes the cancellation: printed again while the page asks.
    while (self) {
        auto impressao = [self, cancelado] {
            if (self) self->imprimirComprovanteTransacaoPos(cancelado);
        };
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(impressao));
        // Without a callback a failed print is tried once and dropped. With one, the loop goes on
        // while it answers true: yes and then no gives two attempts.
        if (!falha || !onErroImpressao) co_return;
        const bool novamente = co_await onErroImpressao(falha);
        if (!novamente) co_return;
    }
}

// Cancels first and removes last: if one cancellation throws, no payment has been taken out of the
// sale yet.
QCoro::Task<> PdvController::cancelarTransacoesPOSNaoSalvos(QWidget* context, OnErroImpressao onErroImpressao) {
    QPointer<PdvController> self(this);
    const FormasPagamentoStores todas = venda_->pagamento() ? venda_->pagamento()->formasPagamentos() : FormasPagamentoStores{};
    FormasPagamentoStores naoSalvos;
    for (const std::shared_ptr<VendaFormaPagamentoStore>& p : todas)
        if (!p->pagamentoSalvo()) naoSalvos << p;
    for (const std::shared_ptr<VendaFormaPagamentoStore>& p : naoSalvos) {
        if (!p->transacaoAtiva()) continue;
        co_await cancelarPagamentoPOS(context, p, nullptr, onErroImpressao);
        if (!self) co_return;
    }
    // Removes unsaved payments that had no charge too, such as cash. Walking the separate list
    // lets the sale's own list shrink meanwhile, and with no payment store it is empty, so the
    // pointer is not used.
    for (const std::shared_ptr<VendaFormaPagamentoStore>& p : naoSalvos) venda_->pagamento()->removerPagamento(p);
}

// Leaves the finished sale by the way the page was opened: back to the delivery route, on to the
// page shown after a self-service order, or by closing the page.
QCoro::Task<> PdvController::voltarAoCaixa() {
    QPointer<PdvController> self(this);
    set(isLoading_, true);
    // Kept aside so that the loading state is cleared before the error goes on to the caller.
    std::exception_ptr falha;
    try {
        limparOperacao();
        if (isDelivery()) {
            s_.dialogos->voltarPara(QStringLiteral("/delivery/"));
        } else if (isAutoatendimento()) {
            QCoro::Task<std::optional<QVariant>> pagina =
                s_.dialogos->substituirRota(kRotaPedidoRealizado, argumentosAutoatendimento());
            const std::optional<QVariant> novoPedido = co_await std::move(pagina);
            // Reached only when the page that took over has closed. No answer and a false answer
            // are both passed on as false.
            if (self) resetarAutoatendimento(novoPedido && novoPedido->toBool());
        } else {
            s_.dialogos->fecharPagina();
        }
    } catch (...) {
        falha = std::current_exception();
    }
    if (self) set(isLoading_, false);
    if (falha) std::rethrow_exception(falha);
}
