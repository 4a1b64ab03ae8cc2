/*
 * Charges the payments of a sale that need an electronic transaction, first through a QR code
 * dialog for digital account PIX and then on a POS terminal. ProcessarTransacao decides which of
 * the two stages apply, and its boolean result says whether the sale may go on. The POS stage
 * builds one dialog step per payment; each step's action hops to the controller's thread to read
 * or write payment objects and run the charge, then prints the receipt. Cancel requests and
 * progress messages travel between dialog and charge through one shared loading controller.
 * Because dialogs are awaited, the controller and the widgets are held through QPointer and
 * checked after waiting.
 */
#include <QPointer>
#include <algorithm>

#include "app/modules/integracoes/delivery/enums/enum_delivery_momento_cobranca.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_transacao_store_factory.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/time/espera_no_relogio.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

constexpr int kEsperaTransacaoJaRealizadaMs = 1000;

// Rethrowing is the way to learn the type held by an exception_ptr. A null pointer gives false,
// since rethrowing null is undefined behaviour. The cancel button uses the answer to tell a failed
// receipt, where the money was already taken, from a failed charge.
bool cobrancaFalhouNaImpressora(const std::exception_ptr& falha) {
    if (!falha) return false;
    try {
        std::rethrow_exception(falha);
    } catch (const PrinterException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Statuses that stop the sale. Every other value, continuarSemConfirmacao included, counts as good
// enough to go on, so a new enum value lets the sale through unless it is listed here.
bool pixContaDigitalNaoConcluido(EnumStatusQrCodePixContaDigitalDialog status) {
    switch (status) {
        case EnumStatusQrCodePixContaDigitalDialog::pendente:
        case EnumStatusQrCodePixContaDigitalDialog::interrompida:
        case EnumStatusQrCodePixContaDigitalDialog::cancelada:
        case EnumStatusQrCodePixContaDigitalDialog::erro: return true;
        default: return false;
    }
}

// One payment's charge on the user-interface thread, its arguments held by value in the frame
// while the worker that started it waits.
QCoro::Task<> cobrarPagamentoNoPos(std::shared_ptr<IPagamentoHub> hub, PdvPagamentoIntegradoTransacao::Escolhas escolhas,
                                   PdvPagamentoIntegradoTransacao::Argumentos argumentos,
                                   std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    // A controller without a hub factory ends up here with a null hub, so the missing setup shows
    // as a failed step.
    if (!hub) throw AppException(QStringLiteral("Hub de pagamentos não configurado."));
    const PdvPagamentoIntegradoTransacao::Resultado r =
        co_await PdvPagamentoIntegradoTransacao::cobrar(*hub, std::move(escolhas), std::move(argumentos));
    // The payment is written to only after the awaited charge returns. If cobrar throws, the
    // transaction, card brand and CNPJ keep their earlier values.
    pagamento->setTransacao(VendaFormaPagamentoTransacaoStoreFactory::fromdto(r.transacao.toDto(r.pos)));
    bool numero = false;
    // The brand arrives as text. Both text that is not a number and a number the enum does not
    // know end up as outros: "abc" leaves numero false and skips the lookup, while an unknown
    // number gets an empty result from it.
    const int bandeira = r.transacao.bandeira.toInt(&numero);
    pagamento->setBandeiraCartao(
        (numero ? EnumBandeiraCartaoHelper::getByValue(bandeira) : std::nullopt).value_or(EnumBandeiraCartao::outros));
    pagamento->setCnpjInstituicaoFinanceira(r.transacao.cnpjInstituicaoFinanceira);
}

}  // namespace

PdvController::PdvController(Servicos servicos, ServicosAdicionais adicionais, ServicosTransacao transacao,
                             QObject* parent)
    : PdvController(std::move(servicos), std::move(adicionais), parent) {
    // The delegated constructor has already finished when this runs, so its body cannot rely on t_
    // being filled.
    t_ = std::move(transacao);
}

// Needs a configuration with a non-empty token in either mode. At a staffed till, the PDV switch
// must be on and PIX must also be among the till's payment methods.
bool PdvController::pixContaDigitalDisponivelNoPdv() const {
    if (!contaDigitalConfig_ || contaDigitalConfig_->token.isEmpty()) return false;
    // The kiosk takes the digital account's PIX by its own list of methods.
    if (isAutoatendimento()) return contaDigitalConfig_->pixHabilitadoAutoatendimento();
    return contaDigitalConfig_->habilitadoPixPdv && contaDigitalConfig_->caixaFormasPagamento.contains(EnumFormaPagamento::pix);
}

std::function<void(const QString&, int, int, const QString&)> PdvController::imprimirQrCodePix(int tamanho) const {
    // The callback captures copies and not the controller, so it can outlive it. The logo choice
    // is therefore fixed when the callback is created; a later configuration change needs a new
    // callback.
    return [comprovantes = t_.comprovanteService, logo = configComprovantes_.habilitadoLogoEmpresa, tamanho](
               const QString& payload, int total, int pagina, const QString& valor) {
        if (comprovantes) comprovantes->imprimirQrCodePix(payload, total, pagina, valor, logo, tamanho);
    };
}

QCoro::Task<EnumStatusQrCodePixContaDigitalDialog> PdvController::validarCobrancasPixContaDigital(QWidget* context,
                                                                                                 bool possuiPos,
                                                                                                 QString token) {
    // Having no dialogs, or a dialog that returns no status, counts as interrupted, which
    // ProcessarTransacao turns into false: a PIX charge is never taken as paid for lack of an
    // answer.
    if (!t_.dialogos) co_return EnumStatusQrCodePixContaDigitalDialog::interrompida;
    const std::optional<EnumStatusQrCodePixContaDigitalDialog> status =
        co_await t_.dialogos->qrCodePixContaDigital(context, venda_, token, this, possuiPos);
    co_return status.value_or(EnumStatusQrCodePixContaDigitalDialog::interrompida);
}

// Returns true when the sale may go on, including when nothing had to be charged now, and false
// when the operator or a dialog stopped it. A kiosk left without a terminal throws if some payment
// has no active transaction.
QCoro::Task<bool> PdvController::ProcessarTransacao(QWidget* context, FormasPagamentoStores pagamentos) {
    QPointer<PdvController> self(this);
    QList<PagamentoIntegradoPOSDto> terminais;
    if (t_.pagamentoIntegradoPOSService) terminais = t_.pagamentoIntegradoPOSService->getAll();
    if (isAutoatendimento()) {
        const QString idPos = configAutoatendimento_.idConfigPagamentoIntegradoPos;
        // A kiosk charges only on its own configured terminal. With three terminals registered and
        // one matching id, one remains; with no match the list is empty and the kiosk check at the
        // end applies.
        terminais.removeIf([&](const PagamentoIntegradoPOSDto& pos) { return pos.id != idPos; });
    }

    const std::shared_ptr<VendaDeliveryStore>& delivery = venda_->delivery();
    const bool cobrancaAntecipada = delivery && delivery->pagamento() &&
                                    delivery->pagamento()->momentoCobranca() ==
                                        EnumDeliveryMomentoCobranca::cobrancaAntecipada;
    const bool naoEntregueNoEndereco = !delivery || delivery->tipoEntrega() != EnumDeliveryTipoEntrega::entregaNoEndereco;
    // Only an address delivery without advance charging postpones payment. A counter sale has no
    // delivery and gives true; an address delivery paid on arrival gives false, and with terminals
    // present the method returns true without charging.
    const bool cobrarAgora = naoEntregueNoEndereco || cobrancaAntecipada;
    const auto naoSalvo = [](const std::shared_ptr<VendaFormaPagamentoStore>& p) { return !p->pagamentoSalvo(); };
    const auto pixNaoSalvo = [](const std::shared_ptr<VendaFormaPagamentoStore>& p) {
        return p->formaPagamento() == EnumFormaPagamento::pix && !p->pagamentoSalvo();
    };

    if (cobrarAgora && pixContaDigitalDisponivelNoPdv() && std::any_of(pagamentos.begin(), pagamentos.end(), pixNaoSalvo)) {
        const EnumStatusQrCodePixContaDigitalDialog status =
            co_await validarCobrancasPixContaDigital(context, !terminais.isEmpty(), contaDigitalConfig_->token);
        // The controller may be destroyed while the dialog is open, so this check must come before
        // any member is touched again.
        if (!self) co_return false;
        statusQrCodePixContaDigital_ = status;
        if (pixContaDigitalNaoConcluido(status)) co_return false;
    }

    if (!terminais.isEmpty()) {
        // Going on without the account's confirmation leaves the PIX payments as they are; the
        // sale's card payments are still charged.
        FormasPagamentoStores aCobrar;
        for (const std::shared_ptr<VendaFormaPagamentoStore>& p : pagamentos) {
            const bool pixSemConfirmacao =
                statusQrCodePixContaDigital_ == EnumStatusQrCodePixContaDigitalDialog::continuarSemConfirmacao &&
                p->formaPagamento() == EnumFormaPagamento::pix;
            if (!pixSemConfirmacao) aCobrar << p;
        }
        // One unsaved payment is enough to send the whole filtered list, saved ones included. With
        // three payments, one of them an unconfirmed PIX, two steps are built, numbered 1/2 and
        // 2/2.
        if (cobrarAgora && !aCobrar.isEmpty() && std::any_of(aCobrar.begin(), aCobrar.end(), naoSalvo))
            co_return co_await cobrarPagamentosNoPos(context, aCobrar, terminais);
        co_return true;
    }
    if (isAutoatendimento() &&
        std::any_of(pagamentos.begin(), pagamentos.end(), [](const auto& p) { return !p->transacaoAtiva(); }))
        throw AppException(QStringLiteral("Nenhum POS selecionado."));
    co_return true;
}

// Expects at least one payment, because the first step is taken from the list without a check; the
// caller tests for that.
QCoro::Task<bool> PdvController::cobrarPagamentosNoPos(QWidget* context, FormasPagamentoStores pagamentos,
                                                      QList<PagamentoIntegradoPOSDto> terminais) {
    QPointer<PdvController> self(this);
    QPointer<QWidget> contexto(context);
    // The channel between the running charge and the screen: its messages become the running
    // step's label, and the operator's cancel asks the hub to abort.
    auto loading = std::make_shared<LoadingDialogController>(QStringLiteral("Aguarde..."), std::function<void()>{},
                                                             [](const QString&) {});
    // Read here, before any step runs, so that the step actions need not reach into venda_ from
    // their worker.
    const EnumTipoVenda tipoVenda = venda_->tipoVenda();
    const int quantidade = static_cast<int>(pagamentos.size());
    QList<std::shared_ptr<StepStore>> steps;
    for (int i = 0; i < quantidade; ++i) {
        const std::shared_ptr<VendaFormaPagamentoStore> pagamento = pagamentos[i];
        const int posicao = i + 1;
        StepStore::Action acao = [self, contexto, pagamento, posicao, quantidade, loading, terminais,
                                  tipoVenda](StepStore& step, bool) {
            // A step can run again after an error, so the leftovers of the earlier run, its
            // exception and the cancel request, are cleared first.
            step.setException(nullptr);
            loading->setCancel(false);
            loading->setMessage(QStringLiteral("Aguarde..."));
            loading->setOnMessageChanged([&step](const QString& mensagem) { step.setLabelLoading(mensagem); });
            // The message callback holds a reference to this step. The destructor detaches it on
            // return and on exception alike, so a late message cannot reach the wrong step through
            // the shared controller.
            struct SemRoteamento {
                LoadingDialogController& loading;
                ~SemRoteamento() { loading.setOnMessageChanged([](const QString&) {}); }
            } semRoteamento{*loading};

            if (!self) throw OperationCanceledException();
            bool ativa = false;
            PdvPagamentoIntegradoTransacao::Argumentos a;
            std::shared_ptr<IPagamentoHub> hub;
            PdvPagamentoIntegradoTransacao::Escolhas escolhas;
            std::shared_ptr<IPdvTransacaoDialogos> dialogos;
            // Stores and dialogs belong to the controller's thread, so they are read there in one
            // go. Capturing by reference works because the worker uses the results only after this
            // call has returned.
            OffUiThread::runOnThreadOf(self, [&] {
                ativa = pagamento->transacaoAtiva();
                a.pagamento = pagamento->toDto();
                if (ativa) return;
                dialogos = self->t_.dialogos;
                if (self->t_.novoHub) hub = self->t_.novoHub();
                if (dialogos) escolhas = dialogos->escolhasCobranca();
            });
            // A payment charged in an earlier run is not charged twice: its step shows the notice
            // for one second and ends well. The hub is still null on this path, so nothing below
            // may run.
            if (ativa) {
                step.setLabelLoading(QStringLiteral("Transação já realizada..."));
                EsperaNoRelogio::pausar(kEsperaTransacaoJaRealizadaMs);
                return;
            }
            a.aviso = [dialogos, contexto](QString mensagem, QString titulo) -> QCoro::Task<void> {
                if (dialogos) co_await dialogos->aviso(contexto, mensagem, titulo);
            };
            a.context = contexto;
            a.posicao = posicao;
            a.quantidade = quantidade;
            // A raw pointer: the shared pointer captured by the step action keeps the controller
            // alive for the whole charge.
            a.loading = loading.get();
            a.aplicativos = terminais;
            a.tipoVenda = tipoVenda;
            OffUiThread::awaitOnThreadOf(self, [hub, escolhas, a, pagamento] {
                return cobrarPagamentoNoPos(hub, escolhas, a, pagamento);
            });

            VendaFormaPagamentoDto cobrado;
            // The copy taken before the charge lacks the transaction, so the receipt needs a fresh
            // one. A printer exception from here on fails the step although the payment is already
            // charged.
            OffUiThread::runOnThreadOf(self, [&] { cobrado = pagamento->toDto(); });
            if (self) self->imprimirComprovanteTransacaoPos(cobrado, [&step] {
                step.setLabelLoading(QStringLiteral("Imprimindo comprovante..."));
            });
        };
        steps << std::make_shared<StepStore>(QStringLiteral("Pagamento %1/%2 de %3")
                                                 .arg(posicao)
                                                 .arg(quantidade)
                                                 .arg(DoubleExtension::money(pagamento->valor())),
                                             QStringLiteral("Aguarde..."), StepStore::OnError{}, acao, true);
    }

    auto controller = std::make_shared<StepperLoadingController>(true, steps.first(), steps);
    DialogAction botao([controller, loading, steps](QWidget* parent) -> QAbstractButton* {
        auto* button = new DialogTextButton(QStringLiteral("CANCELAR"), DialogTextButton::Tone::Primary, parent);
        button->setObjectName(QStringLiteral("btn acao cobranca pos"));
        const QPointer<DialogTextButton> guarda(button);
        // Recomputes text and state from the current step. A printer failure shows "OK"; any other
        // failure keeps "CANCELAR", which then closes the dialog.
        const auto atualizar = [guarda, controller] {
            if (!guarda) return;
            const std::shared_ptr<StepStore> atual = controller->stepCurrent();
            const bool falhou = atual && atual->statusError();
            guarda->setText(falhou && cobrancaFalhouNaImpressora(atual->exception()) ? QStringLiteral("OK")
                                                                                   : QStringLiteral("CANCELAR"));
            // A failure shows before its run has ended, and a run still ending ignores the start
            // that "OK" asks for: the button waits for the end, or the charges would stop there.
            guarda->setEnabled(atual && (atual->statusLoading() || (falhou && !controller->running())) &&
                               !controller->operacaoFinalizada());
        };
        // Steps change while their action runs on a worker, so the queued connection brings the
        // refresh to the button's thread. With the button as context, the connections end when it
        // is destroyed.
        QObject::connect(controller.get(), &StepperLoadingController::changed, button, atualizar, Qt::QueuedConnection);
        for (const std::shared_ptr<StepStore>& step : steps)
            QObject::connect(step.get(), &StepStore::changed, button, atualizar, Qt::QueuedConnection);
        atualizar();
        QObject::connect(button, &QPushButton::clicked, button, [controller, loading, guarda] {
            const std::shared_ptr<StepStore> atual = controller->stepCurrent();
            if (!atual) return;
            if (atual->statusLoading()) {
                try {
                    loading->setMessage(QStringLiteral("Solicitando cancelamento..."));
                } catch (const std::exception&) {
                    // Already asked: the charge ends at its next message.
                }
                // Reached even if setMessage threw. The dialog stays open, since the running
                // charge has to end by itself.
                loading->setCancel(true);
                return;
            }
            if (atual->statusError() && cobrancaFalhouNaImpressora(atual->exception())) {
                // The payment stays charged without its receipt; the run goes on with the next.
                atual->setException(nullptr);
                atual->setStatus(EnumStepStatus::success);
                controller->start(true);
                return;
            }
            // Any other failure closes the dialog with the run unfinished, so the caller gets
            // false.
            DialogRoute::closeRouteOf(guarda);
        });
        return button;
    });
    // GCC 12 cannot keep a braced list inside an awaited call: the arguments come first.
    QList<DialogAction> acoes{botao};
    co_await StepperLoadingDialog::show(context, controller, std::move(acoes));
    co_return controller->operacaoFinalizada();
}

void PdvController::imprimirComprovanteTransacaoPos(const VendaFormaPagamentoDto& pagamento,
                                                    const std::function<void()>& aoImprimir) {
    if (!t_.comprovanteService || !t_.comprovanteService->temImpressoraHabilitada()) return;
    if (!configComprovantes_.habilitadoTransacaoPOS) return;
    // Called only once printing is certain to be attempted, so the step never shows the printing
    // label when receipts are switched off.
    if (aoImprimir) aoImprimir();
    ConfigComprovantesDto config = configComprovantes_;
    // The logo setting is read again from the service; the controller's own copy serves when the
    // service is absent or returns nothing.
    if (a_.configComprovantesService) config = a_.configComprovantesService->get().value_or(config);
    t_.comprovanteService->imprimirComprovanteTransacaoPOS(pagamento, config.habilitadoLogoEmpresa);
}
