/*
 * Runs a card terminal charge from start to end and copies its outcome into the payment.
 * iniciarPagamento resets the state, waits for the terminal and answers true when the charge went
 * through, false when it was cancelled, and throws on other failures. abortarPagamento may run
 * while that wait is suspended; the two meet through abortado_. The transaction kept in
 * transacaoPos_ then serves the final status and the merchant's receipt.
 */
#include "app/modules/pdv/submodules/venda/submodules/transacao/controllers/transacao_controller.h"

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_transacao_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/submodules/transacao/exceptions/sem_terminal_pos_exception.h"
#include "app/modules/pdv/submodules/venda/utils/pos_utils.h"
#include "app/shared/utils/logger.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"
#include "pkg_pos/src/platform_exception.h"

TransacaoController::TransacaoController(AppController& app) : app_(app) {}

QCoro::Task<bool> TransacaoController::iniciarPagamento(std::shared_ptr<VendaFormaPagamentoStore> pagamento,
                                                        EnumTipoVenda tipoVenda, IPOS::Cobranca cobranca) {
    // Both are cleared before the first wait, so an abort or a transaction from an earlier charge
    // cannot affect this one.
    abortado_ = false;
    transacaoPos_.reset();
    // The terminal is held for the whole charge, whatever happens to the device's state meanwhile.
    const std::shared_ptr<IPOS> pos = app_.pos();
    try {
        cobranca.pagamento = POSUtils::vendaFormaPagamentoToPagamentoPOS(*pagamento);
        cobranca.tipoVenda = EnumTipoVendaHelper::value(tipoVenda);
        // Thrown inside the try, so a missing terminal passes through the same handler as a failed
        // charge.
        if (!pos) throw SemTerminalPosException();
        QCoro::Task<> preparo = pos->prepararPagamento(cobranca);
        co_await std::move(preparo);
        set(deeplink_, false);
        QCoro::Task<std::optional<TransacaoPOS>> cobrar = pos->realizarPagamento(cobranca);
        const std::optional<TransacaoPOS> transacao = co_await std::move(cobrar);
        // The abort may have arrived during the wait; the payment is then left unfilled and
        // transacaoPos_ stays empty.
        if (abortado_) co_return false;
        // A terminal may finish without giving details: the answer is still true, but the payment
        // gets no transaction data.
        if (transacao) {
            transacaoPos_ = transacao;
            pagamento->setCnpjInstituicaoFinanceira(transacao->cnpjInstituicaoFinanceira);
            pagamento->setTransacao(VendaFormaPagamentoTransacaoStoreFactory::fromdto(
                POSUtils::transacaoPosToVendaFormaPagamentoTransacaoDto(*transacao)));
            // Other methods have no card brand; a brand the enum does not know is recorded as
            // outros.
            if (EnumFormaPagamentoExtension::isCartao(pagamento->formaPagamento()))
                pagamento->setBandeiraCartao(
                    EnumBandeiraCartaoHelper::getByValue(EnumBandeiraCartaoPosValues::value(transacao->bandeiraCartao))
                        .value_or(EnumBandeiraCartao::outros));
        }
        co_return true;
    } catch (...) {
        // After an abort whatever error the terminal raises is taken as its consequence and
        // answers false. Other errors go on with their type unchanged, so the caller can tell them
        // apart.
        if (abortado_ || isPagamentoCancelado(std::current_exception())) co_return false;
        throw;
    }
}

QCoro::Task<> TransacaoController::abortarPagamento() {
    // A repeated request does nothing until the next iniciarPagamento clears the flag.
    if (abortado_) co_return;
    // Set before the wait below, so a charge that resumes while the terminal is still aborting
    // already sees it.
    abortado_ = true;
    setStatus(QStringLiteral("Cancelando..."));
    const std::shared_ptr<IPOS> pos = app_.pos();
    if (!pos) co_return;
    try {
        QCoro::Task<> abortar = pos->abortar();
        co_await std::move(abortar);
    } catch (const std::exception& e) {
        // A failed abort is logged and not passed on; abortado_ stays set, so the charge still
        // answers false.
        Logger::saveLogFile(e);
    }
}

void TransacaoController::concluirTransacao() {
    // Without a recorded transaction the status is left as it was.
    if (transacaoPos_) setStatus(QStringLiteral("Pagamento finalizado."));
}

QCoro::Task<> TransacaoController::restaurarModoFuncionamento() {
    const std::shared_ptr<IPOS> pos = app_.pos();
    if (!pos) co_return;
    try {
        QCoro::Task<> restaurar = pos->restaurarModoFuncionamento();
        co_await std::move(restaurar);
    } catch (const std::exception& e) {
        // Failing to restore the mode is logged instead of thrown, so the caller's flow goes on.
        Logger::saveLogFile(e, QString(), true);
    }
}

QCoro::Task<> TransacaoController::imprimirViaLojista(std::optional<TransacaoPOS> transacao) {
    // Without an argument, the transaction of this controller's last charge is printed; if that
    // one was aborted or gave no details, the next line refuses.
    if (!transacao) transacao = transacaoPos_;
    if (!transacao) throw AppException(QStringLiteral("Transação não disponível para impressão."));
    const std::shared_ptr<IPOS> pos = app_.pos();
    if (!pos) throw SemTerminalPosException();
    QCoro::Task<> imprimir = pos->imprimirViaLojista(*transacao);
    co_await std::move(imprimir);
}

// Rethrows the stored error to reach its type, so erro must not be null. A terminal error is
// judged by its code first and then, like the others, by its text.
bool TransacaoController::isPagamentoCancelado(std::exception_ptr erro) {
    QString texto;
    try {
        std::rethrow_exception(erro);
    } catch (const PlatformException& e) {
        static const QStringList kCodigos{QStringLiteral("CANCELLED"), QStringLiteral("B018"), QStringLiteral("UNKNOWN_ERROR")};
        if (kCodigos.contains(e.codigo())) return true;
        texto = e.text();
    } catch (const AppException& e) {
        texto = e.text();
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    } catch (...) {
        // Something that is not a std::exception has no text to examine and counts as a failure,
        // not a cancellation.
        return false;
    }
    // Lower case makes "Operação CANCELADA" match; "cancelamento" contains neither word and does
    // not.
    texto = texto.toLower();
    return texto.contains(QStringLiteral("cancelado")) || texto.contains(QStringLiteral("cancelada"));
}
