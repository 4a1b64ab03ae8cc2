/*
 * Takes a sale's Pix charges from creation to the closing of their dialog. criarCobrancas turns
 * payments into charges, polling_ then drives consultar for the active one, and a paid answer
 * fills the payment and starts contador_, whose end calls advancePage. Service calls run through
 * OffUiThread with copies of what they need, and the coroutines check a guarded pointer to the
 * controller after waiting, before they touch a member. The flags for loading, cancelling,
 * skipping and disposal decide whether a late answer still counts. Cancelling, renewing and
 * skipping share cancelarAbertas, which leaves settled charges alone.
 */
#include "app/modules/integracoes/conta_digital/controllers/qr_code_pix_conta_digital_controller.h"

#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace qr_code_pix_conta_digital_controller {
namespace {

using Status = EnumStatusContaDigitalConbranca;

// Rethrowing is how the type behind the pointer is recovered, so the pointer must not be null; the
// callers test it first. The prefix is removed wherever it occurs: "Exception: Falha" becomes
// "Falha".
QString textoDaFalha(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const AppException& e) {
        return e.text().remove(QStringLiteral("Exception: "));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what()).remove(QStringLiteral("Exception: "));
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

void registrar(const std::exception_ptr& falha) {
    Logger::saveLogFile(textoDaFalha(falha), QString(), true);
}

// The account's creation time, read as leniently as it may come; none when it does not read.
QDateTime dataHoraDe(const QString& texto) {
    // The form with milliseconds is tried before the plain one, and a time read with a zone is
    // converted to local time.
    for (const Qt::DateFormat formato : {Qt::ISODateWithMs, Qt::ISODate}) {
        const QDateTime lida = QDateTime::fromString(texto.trimmed(), formato);
        if (lida.isValid()) return lida.toLocalTime();
    }
    // Text in this form carries no zone, so its clock time is taken as local.
    const QDateTime simples = QDateTime::fromString(texto.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return simples.isValid() ? simples : QDateTime();
}

// The strings come by value because the coroutine is suspended while the dialog is open and must
// own them until then.
QCoro::Task<bool> confirmarNoDialogo(QWidget* context, QString mensagem, QString confirmar, QString cancelar) {
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = std::move(confirmar);
    opcoes.textCancelButton = std::move(cancelar);
    opcoes.width = 360;
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(context, QStringLiteral("Atenção"), std::move(mensagem), opcoes);
    co_return co_await std::move(dialogo);
}

}  // namespace
}  // namespace qr_code_pix_conta_digital_controller

namespace qcd = qr_code_pix_conta_digital_controller;

QrCodePixContaDigitalController::QrCodePixContaDigitalController(bool isAutoatendimento, Cancelamento cancelamento,
                                                                 QString token, std::shared_ptr<VendaStore> venda,
                                                                 Dependencias dependencias, QObject* parent)
    : QObject(parent),
      isAutoatendimento_(isAutoatendimento),
      cancelamento_(std::move(cancelamento)),
      token_(std::move(token)),
      venda_(std::move(venda)),
      d_(std::move(dependencias)) {
    // From here on perguntar can be called, so consultar does not test it.
    if (!d_.perguntar) d_.perguntar = qcd::confirmarNoDialogo;
    polling_.setInterval(kIntervaloConsultaMs);
    contador_.setInterval(1000);
    // The zero test comes before the decrement, so zero is shown for a full second: starting at 5,
    // five ticks lead to 0 and the sixth moves on.
    connect(&contador_, &AppTimer::timeout, this, [this] {
        if (segundosRestantes_ < 1) {
            contador_.stop();
            advancePage(contexto_);
            return;
        }
        set(segundosRestantes_, segundosRestantes_ - 1);
    });
    // The task is dropped, so ticks keep coming while a query is open; consultando_ makes
    // consultar ignore them.
    connect(&polling_, &AppTimer::timeout, this, [this] { consultar(contexto_); });
}

QrCodePixContaDigitalController::~QrCodePixContaDigitalController() { dispose(); }

// Gives null instead of reading outside the list: with no charges and index 0, 0 < 0 is false.
// Callers have to expect null.
ContaDigitalCobrancaStore* QrCodePixContaDigitalController::cobrancaAtiva() const {
    return currentIndex_ >= 0 && currentIndex_ < cobrancas_.size() ? cobrancas_[currentIndex_] : nullptr;
}

bool QrCodePixContaDigitalController::isAguardandoPagamento() const {
    const ContaDigitalCobrancaStore* ativa = cobrancaAtiva();
    return ativa && ativa->status() == qcd::Status::pendente;
}

// With two charges, index 1 is the last, as 2 == 1 + 1. An empty list at index 0 gives false,
// which is why advancePage also tests for emptiness.
bool QrCodePixContaDigitalController::isUltimaCobranca() const { return cobrancas_.size() == currentIndex_ + 1; }

// A cancelled charge counts too, so an expired one can still be skipped. With no charges the
// answer is false.
bool QrCodePixContaDigitalController::podeCancelar() const {
    return std::any_of(cobrancas_.begin(), cobrancas_.end(),
                       [](const ContaDigitalCobrancaStore* c) { return c->status() != qcd::Status::pago; });
}

bool QrCodePixContaDigitalController::podePularPix() const { return !isLoading_ && !isCanceling_ && podeCancelar(); }

bool QrCodePixContaDigitalController::podeIrParaProximaCobranca() const {
    // An error comes before the other tests: after a failed query the operator may move past a
    // charge that is still pending.
    if (isError_) return true;
    if (isLoading_ || isCanceling_) return false;
    const ContaDigitalCobrancaStore* ativa = cobrancaAtiva();
    return ativa && ativa->status() == qcd::Status::pago;
}

// Expired means that charges exist and the active one is neither pending nor paid, such as one the
// account cancelled. A cancellation by the user is left out, since its charges end in the same
// status on purpose.
bool QrCodePixContaDigitalController::qrCodeExpirado() const {
    if (canceladoPeloUsuario_ || cobrancas_.isEmpty() || isAguardandoPagamento()) return false;
    const ContaDigitalCobrancaStore* ativa = cobrancaAtiva();
    return !ativa || ativa->status() != qcd::Status::pago;
}

QString QrCodePixContaDigitalController::rotuloCobrancaAtiva() const {
    return QStringLiteral("Parcela  %1/%2").arg(currentIndex_ + 1).arg(cobrancas_.size());
}

QCoro::Task<> QrCodePixContaDigitalController::load(QWidget* context) { return criarCobrancas(context); }

QCoro::Task<> QrCodePixContaDigitalController::tentarNovamente(QWidget* context) { return criarCobrancas(context); }

// Payments that have an active transaction or are already saved are left out, so a retry or a new
// QR code does not charge them again. The order of the sale is kept and gives the charges their
// numbers. A missing sale gives an empty list, which criarCobrancas reports as an error.
QList<std::shared_ptr<VendaFormaPagamentoStore>> QrCodePixContaDigitalController::pagamentosACobrar() const {
    QList<std::shared_ptr<VendaFormaPagamentoStore>> pagamentos;
    if (!venda_ || !venda_->pagamento()) return pagamentos;
    for (const std::shared_ptr<VendaFormaPagamentoStore>& p : venda_->pagamento()->formasPagamentos())
        if (p->formaPagamento() == EnumFormaPagamento::pix && !p->transacaoAtiva() && !p->pagamentoSalvo()) pagamentos << p;
    return pagamentos;
}

QCoro::Task<> QrCodePixContaDigitalController::criarCobrancas(QWidget* context) {
    QPointer<QrCodePixContaDigitalController> self(this);
    contexto_ = context;
    set(isLoading_, true);
    set(isError_, false);
    // Failures arrive in two ways, returned by outcomeOf or thrown while the requests are
    // prepared; both end in this variable and are handled once after the try.
    std::exception_ptr falha;
    try {
        const QList<std::shared_ptr<VendaFormaPagamentoStore>> pagamentos = pagamentosACobrar();
        if (pagamentos.isEmpty())
            throw AppException(QStringLiteral("Nenhuma forma de pagamento Pix válida para criar a cobrança na Conta Digital."));
        if (!d_.service) throw AppException(QStringLiteral("Serviço da Conta Digital indisponível."));
        QList<ContaDigitalCriarCobrancaDto> pedidos;
        const QString tipo = EnumTipoVendaHelper::descricao(venda_->tipoVenda());
        QString nomeFantasia = QStringLiteral("");
        QString descricao = QStringLiteral("Operação realizada no ");
        if (d_.app) {
            if (d_.app->dadosEmpresa()) nomeFantasia = d_.app->dadosEmpresa()->nome;
            descricao += d_.app->customizacaoApp().appName + u' ' + d_.app->versaoApp();
        }
        const std::shared_ptr<VendaClienteStore>& cliente = venda_->cliente();
        for (qsizetype i = 0; i < pagamentos.size(); ++i) {
            ContaDigitalCriarCobrancaDto pedido;
            pedido.nomeFantasia = nomeFantasia;
            pedido.valorCobrado = pagamentos[i]->valor();
            // The payment's id travels as the charge's external code; pagamentoDa compares it
            // later to find the payment again.
            pedido.codigoExterno = pagamentos[i]->base().id.isNull() ? QStringLiteral("") : pagamentos[i]->base().id;
            pedido.tipo = tipo;
            pedido.notificacaoTitulo = tipo;
            pedido.descricao = descricao;
            pedido.cliente.nome = cliente && !cliente->nome().isEmpty() ? cliente->nome()
                                                                        : QStringLiteral("Cliente não identificado");
            if (cliente && !cliente->cpfCnpj().isEmpty()) pedido.cliente.cpfCnpj = cliente->cpfCnpj();
            if (cliente && !cliente->email().isEmpty()) pedido.cliente.email = cliente->email();
            // Positions are counted from 1 among the payments to be charged: for the second of two
            // the text is "Parcela  2/2".
            pedido.item = {pedido.valorCobrado, 1, QStringLiteral("Parcela  %1/%2").arg(i + 1).arg(pagamentos.size())};
            pedidos << pedido;
        }
        // The result list is shared with the work, and the work captures copies instead of the
        // controller, so it can finish even if the controller is destroyed meanwhile.
        auto criadas = std::make_shared<QList<ContaDigitalCobrancaDto>>();
        std::function<void()> trabalho = [service = d_.service, pedidos, token = token_, criadas] {
            *criadas = service->criarCobrancas(pedidos, token);
        };
        falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
        if (!self) co_return;
        // The old charges are replaced only on success; after a failure cobrancas_ stays as it
        // was.
        if (!falha) {
            setCobrancas(*criadas);
            // isLoading_ is still up here, and consultar drops answers while it is. The first tick
            // comes an interval later, by when it has been lowered below.
            startPolling(context);
        }
    } catch (...) {
        falha = std::current_exception();
    }
    // The error and its message are set before isLoading_ falls, so a listener that sees the
    // loading end already finds them.
    if (falha) {
        set(isError_, true);
        set(mensagemError_, qcd::textoDaFalha(falha));
        qcd::registrar(falha);
    }
    set(isLoading_, false);
}

void QrCodePixContaDigitalController::setCobrancas(const QList<ContaDigitalCobrancaDto>& cobrancas) {
    // Deletion is deferred because an old charge may still be on the call stack through one of its
    // signals. A query waiting on it holds a guarded pointer and drops its answer once the charge
    // is no longer the active one.
    for (ContaDigitalCobrancaStore* antiga : std::as_const(cobrancas_)) antiga->deleteLater();
    cobrancas_.clear();
    for (const ContaDigitalCobrancaDto& dto : cobrancas) {
        auto* store = new ContaDigitalCobrancaStore(dto, this);
        // A change inside a charge is passed on as a change of the controller, so listeners need a
        // single connection.
        connect(store, &ContaDigitalCobrancaStore::changed, this, &QrCodePixContaDigitalController::changed);
        cobrancas_ << store;
    }
    // The list is not changed through set, so the signal has to be sent here, also when the list
    // was just emptied.
    emit changed();
}

void QrCodePixContaDigitalController::startPolling(QWidget* context) {
    contexto_ = context;
    // Stopping first restarts the interval, so the next query comes a full interval from now.
    // After dispose the timer stays stopped.
    polling_.stop();
    if (!disposed_) polling_.start();
}

// Handles one polling tick: asks for the active charge, applies the answer if it still matters,
// and puts the question to the operator if the query or the confirmation failed.
QCoro::Task<> QrCodePixContaDigitalController::consultar(QWidget* context) {
    QPointer<QrCodePixContaDigitalController> self(this);
    QPointer<ContaDigitalCobrancaStore> consultada = cobrancaAtiva();
    // A settled charge stops the timer here, on the tick after its status changed, without another
    // query.
    if (!consultada || consultada->status() != qcd::Status::pendente) {
        polling_.stop();
        co_return;
    }
    // A query or its question can last longer than the interval; the ticks that fall in between
    // are dropped.
    if (consultando_) co_return;
    consultando_ = true;
    std::exception_ptr falha;
    try {
        auto resposta = std::make_shared<ContaDigitalCobrancaStatusDto>();
        std::function<void()> trabalho = [service = d_.service, numero = consultada->idFatura(), token = token_, resposta] {
            *resposta = service->consultarCobranca(numero, token);
        };
        falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
        if (!self) co_return;
        // The user may have cancelled, skipped or reloaded during the wait, or the charge may have
        // been deleted, so the whole state is checked again.
        const bool vale = !disposed_ && !isLoading_ && !isCanceling_ && !isjumping_ && consultada &&
                          consultada->status() == qcd::Status::pendente && consultada == cobrancaAtiva();
        if (!vale) {
            consultando_ = false;
            co_return;
        }
        // Raised after the check above, so a failed query that no longer matters passes without a
        // question.
        if (falha) std::rethrow_exception(falha);
        // A paid charge pays only the payment it was made for: without one, it stays pending.
        const std::shared_ptr<VendaFormaPagamentoStore> pago =
            resposta->status == qcd::Status::pago ? pagamentoDa(*consultada) : nullptr;
        // pagamentoDa has already run for a paid answer. If it threw, this line is not reached and
        // the charge stays pending.
        consultada->setStatus(resposta->status);
        // The id must be stored before confirmarPagamento, which copies it from the charge into
        // the transaction.
        if (resposta->pixEndToEndId && !resposta->pixEndToEndId->isEmpty())
            consultada->setPixEndToEndId(*resposta->pixEndToEndId);
        if (pago) confirmarPagamento(*consultada, *pago, *resposta);
        consultando_ = false;
    } catch (...) {
        falha = std::current_exception();
    }
    // The question is asked outside the handler because co_await is not allowed inside a catch
    // block. consultando_ is still up, so no tick opens a second question meanwhile.
    if (!falha) co_return;
    qcd::registrar(falha);
    const QString mensagem = isAutoatendimento_
                                 ? QStringLiteral("Não foi possível consultar o status do QR Code. Deseja cancelar?")
                                 : QStringLiteral("Não foi possível consultar o status do QR Code. Deseja continuar sem "
                                                  "confirmação automática?");
    QCoro::Task<bool> pergunta = d_.perguntar(context, mensagem,
                                              isAutoatendimento_ ? QStringLiteral("Cancelar") : QStringLiteral("Continuar"),
                                              QStringLiteral("Tentar novamente"));
    const bool confirmado = co_await std::move(pergunta);
    if (!self) co_return;
    // "Tentar novamente" changes nothing here: the timer is still running and the next tick
    // queries again.
    if (confirmado && !disposed_) {
        // At the counter, the error flag is what lets podeIrParaProximaCobranca answer true for
        // the unconfirmed charge.
        if (!isAutoatendimento_) {
            set(isError_, true);
            polling_.stop();
        } else if (podeCancelar() && !isCanceling_) {
            set(isError_, true);
            polling_.stop();
            // In the kiosk the cancellation belongs to the dialog that supplied it, and the query
            // counts as open until it ends.
            if (cancelamento_) {
                QCoro::Task<> cancelamento = cancelamento_();
                co_await std::move(cancelamento);
                if (!self) co_return;
            }
        }
    }
    consultando_ = false;
}

std::shared_ptr<VendaFormaPagamentoStore> QrCodePixContaDigitalController::pagamentoDa(
    const ContaDigitalCobrancaStore& cobranca) const {
    if (venda_ && venda_->pagamento()) {
        for (const std::shared_ptr<VendaFormaPagamentoStore>& p : venda_->pagamento()->formasPagamentos()) {
            if (p->formaPagamento() != EnumFormaPagamento::pix || p->base().id != cobranca.codigoExterno()) continue;
            // Amounts are compared in cents, not as doubles. A payment of the right code changed
            // from 10.0 to 12.0 does not match.
            if (DoubleExtension::toCents(p->valor()) == DoubleExtension::toCents(cobranca.valorCobrado())) return p;
            // The code has been found with another amount, so looking further is pointless.
            break;
        }
    }
    // The log keeps the invoice, code and amount, which the exception text does not carry;
    // consultar turns the exception into the question.
    Logger::saveLogFile(QStringLiteral("Conta Digital: fatura %1 paga sem pagamento Pix da venda com o código \"%2\" e o "
                                       "valor %3.")
                            .arg(cobranca.idFatura())
                            .arg(cobranca.codigoExterno(), DoubleExtension::shortestText(cobranca.valorCobrado())),
                        QString(), true);
    throw AppException(QStringLiteral("Não foi possível encontrar a forma de pagamento vinculada a cobrança."));
}

void QrCodePixContaDigitalController::confirmarPagamento(ContaDigitalCobrancaStore& cobranca,
                                                         VendaFormaPagamentoStore& pagamento,
                                                         const ContaDigitalCobrancaStatusDto& status) {
    iniciarContadorProximaCobranca(contexto_);
    pagamento.setCnpjInstituicaoFinanceira(cobranca.instituicaoFinanceiraCnpj());
    pagamento.setNomeInstituicaoFinanceira(cobranca.instituicaoFinanceiraNome());
    VendaFormaPagamentoTransacaoStore transacao;
    transacao.idTransacao = QStringLiteral("");
    transacao.codigoAutorizacao = QStringLiteral("");
    // The Pix end-to-end id takes the place of the transaction's NSU.
    transacao.nsuTransacao = cobranca.pixEndToEndId();
    transacao.parcelas = 1;
    transacao.idVendaFormaPagamento = pagamento.base().id;
    transacao.idFaturaContaDigital = cobranca.idFatura();
    // A creation time that cannot be read gives an invalid date; the payment is confirmed all the
    // same.
    transacao.dataHoraTransacao = qcd::dataHoraDe(cobranca.dataHoraCriado());
    pagamento.setTransacao(transacao);
    pagamento.setModificado(true);
    // The usage report needs the time of payment, so an answer without one confirms the payment
    // but is not reported.
    if (status.faturadoEm)
        ColetaDadosUtil::pixPDV(EnumStatusAnalyticsHelper::evento(EnumStatusAnalytics::pixPdvPago), rotuloCobrancaAtiva(),
                                0, cobranca.valorCobrado(), ColetaDadosUtil::PixPdvPago{status.faturadoEm->toLocalTime(),
                                                                                        cobranca.pixEndToEndId()});
}

void QrCodePixContaDigitalController::relatar(EnumStatusAnalytics status) const {
    const ContaDigitalCobrancaStore* ativa = cobrancaAtiva();
    // With no active charge the amount is reported as 0.
    ColetaDadosUtil::pixPDV(EnumStatusAnalyticsHelper::evento(status), rotuloCobrancaAtiva(), 0,
                            ativa ? ativa->valorCobrado() : 0);
}

void QrCodePixContaDigitalController::iniciarContadorProximaCobranca(QWidget* context) {
    contexto_ = context;
    // Stopping first gives the new count a full first second, even if an earlier one was running.
    contador_.stop();
    set(segundosRestantes_, kSegundosProximaCobranca);
    contador_.start();
}

// Stops the timer without calling advancePage, so the dialog stays on the current charge.
void QrCodePixContaDigitalController::cancelarContadorProximaCobranca() {
    contador_.stop();
    set(segundosRestantes_, 0);
}

void QrCodePixContaDigitalController::advancePage(QWidget* context) {
    // The operator can advance during the countdown; stopping it keeps the timer from moving a
    // second time.
    contador_.stop();
    set(isError_, false);
    // Past the last charge the dialog closes as paga, also when that charge was passed after a
    // failed query; its payment then has no transaction.
    if (isUltimaCobranca() || cobrancas_.isEmpty()) {
        polling_.stop();
        emit fechar(EnumStatusQrCodePixContaDigitalDialog::paga);
        return;
    }
    set(currentIndex_, currentIndex_ + 1);
    // With two charges, index 0 becomes 1 and polling starts again if that charge is pending. A
    // settled one needs no queries.
    if (isAguardandoPagamento()) startPolling(context);
}

QCoro::Task<> QrCodePixContaDigitalController::cancelarAbertas() {
    QPointer<QrCodePixContaDigitalController> self(this);
    QList<qint64> numeros;
    // Paid and cancelled charges are left out, so a repeated call sends just the rest: if the
    // first of three is already cancelled, the second and third go.
    for (const ContaDigitalCobrancaStore* c : std::as_const(cobrancas_))
        if (c->status() == qcd::Status::pendente || c->status() == qcd::Status::desconhecido) numeros << c->idFatura();
    // With nothing open this succeeds without needing the service.
    if (numeros.isEmpty()) co_return;
    auto canceladas = std::make_shared<QList<qint64>>();
    std::function<void()> trabalho = [service = d_.service, numeros, token = token_, canceladas] {
        // Tested inside the work, so a missing service comes back as a failure like any other.
        if (!service) throw AppException(QStringLiteral("Serviço da Conta Digital indisponível."));
        service->cancelarCobrancas(numeros, token, [canceladas](qint64 numero) { canceladas->append(numero); });
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
    if (!self) co_return;
    // The marks are set before the failure is raised, so a cancellation that stopped halfway keeps
    // what it achieved.
    for (ContaDigitalCobrancaStore* c : std::as_const(cobrancas_))
        if (canceladas->contains(c->idFatura())) c->setStatus(qcd::Status::cancelado);
    if (falha) std::rethrow_exception(falha);
}

// isCanceling_ is left up on success and on failure, which keeps late answers out; setIsCanceling
// is how the caller lowers it. A failure leaves before canceladoPeloUsuario_ is set and before the
// report.
QCoro::Task<> QrCodePixContaDigitalController::cancelarCobrancasPendentes() {
    QPointer<QrCodePixContaDigitalController> self(this);
    set(isCanceling_, true);
    QCoro::Task<> cancelamento = cancelarAbertas();
    co_await std::move(cancelamento);
    if (!self) co_return;
    set(canceladoPeloUsuario_, true);
    relatar(EnumStatusAnalytics::pixPdvCancelado);
}

QCoro::Task<> QrCodePixContaDigitalController::gerarNovoQrCode(QWidget* context) {
    QPointer<QrCodePixContaDigitalController> self(this);
    if (isLoading_ || isCanceling_) co_return;
    polling_.stop();
    set(isCanceling_, true);
    std::exception_ptr falha;
    try {
        QCoro::Task<> cancelamento = cancelarAbertas();
        co_await std::move(cancelamento);
    } catch (...) {
        // The failure is kept so that isCanceling_ can be lowered before it is raised again.
        falha = std::current_exception();
    }
    if (!self) co_return;
    set(isCanceling_, false);
    // Leaving here keeps the old charges and creates none, so a payment does not end up with two
    // open charges.
    if (falha) std::rethrow_exception(falha);
    set(currentIndex_, 0);
    // The index returns to the first position because the new list may be shorter: if the first of
    // two charges was paid, the new list holds just the other payment, at index 0.
    setCobrancas({});
    QCoro::Task<> criacao = criarCobrancas(context);
    co_await std::move(criacao);
}

QCoro::Task<> QrCodePixContaDigitalController::pularPix(EnumStatusQrCodePixContaDigitalDialog resultado) {
    QPointer<QrCodePixContaDigitalController> self(this);
    set(isjumping_, true);
    std::exception_ptr falha;
    try {
        QCoro::Task<> cancelamento = cancelarAbertas();
        co_await std::move(cancelamento);
        if (!self) co_return;
        set(canceladoPeloUsuario_, true);
        relatar(EnumStatusAnalytics::pixPdvPulado);
    } catch (...) {
        falha = std::current_exception();
    }
    // Reached after success and failure alike: the dialogs close even when a charge could not be
    // cancelled.
    if (!self) co_return;
    set(isCanceling_, false);
    // The options dialog is told first because it lies on top of the charge dialog.
    emit fecharOpcoes();
    emit fechar(resultado);
    // Raised after both signals, so the failure does not hold the dialogs open; the caller decides
    // what to do with it.
    if (falha) std::rethrow_exception(falha);
}

void QrCodePixContaDigitalController::setIsCanceling(bool value) { set(isCanceling_, value); }

void QrCodePixContaDigitalController::setCopied(bool value) { set(copied_, value); }

// Can be called more than once, and the destructor calls it too. disposed_ also keeps startPolling
// from starting the timer again and makes consultar drop an answer still on its way.
void QrCodePixContaDigitalController::dispose() {
    disposed_ = true;
    polling_.stop();
    contador_.stop();
}
