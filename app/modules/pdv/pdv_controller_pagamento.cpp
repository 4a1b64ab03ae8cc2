/*
 * Runs the payment step of a sale: it opens the payment page, adds, edits and removes payments,
 * and puts the sale back when the page is left with false. prepararPagamento takes a copy and a
 * snapshot in antesPagamento_, the page then works on venda_ itself, and concluirPagamento decides
 * whether the copy goes back. A payment is either fixed, keeping its amount, or floating, sharing
 * what is left with the other floating ones through ratearFormasNaoFixadas. Dialogs are awaited
 * and the controller's state can change meanwhile, so several methods keep the sale in a local and
 * check that the controller still exists.
 */
#include <cmath>
#include <utility>

#include "app/app_controller.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/router/modular.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// Amounts are added and compared in whole cents, so a spread or a sum never drifts.
qint64 centavosPagamentoPdv(double valor) { return std::llround(valor * 100); }
// Turns cents back into the double the stores hold; sums and comparisons are done before this
// step, on the integers.
double reaisPagamentoPdv(qint64 centavos) { return static_cast<double>(centavos) / 100; }

// Rounds each amount on its own before adding: 33.33, 33.33 and 33.34 become 3333 + 3333 + 3334 =
// 10000 cents, exactly 100.00.
qint64 somaCentavosPagamentoPdv(const FormasPagamentoStores& formas) {
    qint64 soma = 0;
    for (const auto& f : formas) soma += centavosPagamentoPdv(f->valor());
    return soma;
}

// Midnight of the current day, read from the replaceable clock, so due dates counted from it carry
// no time of day and tests can choose the date.
QDateTime hojePagamentoPdv() { return QDateTime(Clock::current().now().date(), QTime(0, 0)); }

// True when a delivery carries a non-blank idPedidoAppEntregador and one of its PIX payments has a
// transaction with a non-blank NSU. adicionarPagamentoPdv then refuses further payments.
bool pixRecebidoViaRovixPdv(const VendaStore& venda) {
    if (!venda.isDelivery() || !venda.delivery() || venda.delivery()->idPedidoAppEntregador().trimmed().isEmpty())
        return false;
    if (!venda.pagamento()) return false;
    for (const auto& f : venda.pagamento()->formasPagamentos())
        if (f->formaPagamento() == EnumFormaPagamento::pix && f->transacao() &&
            !f->transacao()->nsuTransacao.trimmed().isEmpty())
            return true;
    return false;
}

// No table session gives nullopt. Two nullopts compare equal, so a sale without a session passes
// the check in concluirPagamento, while a session that appeared or went away in between counts as
// a change.
std::optional<int> versaoAtendimentoPagamentoPdv(const VendaStore& venda) {
    if (!venda.atendimento()) return std::nullopt;
    return venda.atendimento()->versao;
}

}  // namespace

// Call before the page opens and hand the returned copy to concluirPagamento. The copy and the
// snapshot are taken before the default payment is added below, so going back to them also takes
// that payment away.
std::shared_ptr<VendaStore> PdvController::prepararPagamento() {
    if (s_.appController) s_.appController->carregarDiasEmContingencia();
    std::shared_ptr<VendaStore> copia = VendaStoreFactory::fromDto(venda_->toDto());
    // Set on the copy separately, beside the fields that come through the DTO.
    copia->vendasFinalizadas = venda_->vendasFinalizadas;
    // The two versions tell later whether the sale was stored or read again while the page was
    // open; the hash is what the sale was compared with before the page touched it.
    antesPagamento_ = VendaAntesPagamento{venda_->hash(), venda_->versao(), versaoAtendimentoPagamentoPdv(*venda_)};
    // Tables and kiosk sales get no payment set here, nor does a sale that already has a payment
    // or has no operation with a value.
    if (!isAtendimento() && !isAutoatendimento() && !venda_->temPagamento() && venda_->temAlgumaOperacaoComValor()) {
        // A set holding only removed entries keeps them: saving the sale deletes their rows.
        std::shared_ptr<VendaPagamentoStore> conjunto =
            venda_->pagamento() ? venda_->pagamento() : std::make_shared<VendaPagamentoStore>();
        // Only a counter sale with something to receive starts with the default method, for the
        // whole total: lines of 60 and 40 with cash as default open the page with cash of 100.00.
        // A delivery gets the set without a payment.
        if (venda_->temValorAReceber() && formaPagamentoPadrao_ && isNegociacao())
            conjunto->adicionarPagamento(VendaFormaPagamentoStore::novo(*formaPagamentoPadrao_, idDispositivo(),
                                                                        venda_->base().id, venda_->valorTotal()));
        venda_->setPagamento(conjunto);
    }
    return copia;
}

// Puts the copy back only when the page answered with a bool that is false. No result, true, or a
// value of another type, such as the integer 0, leaves the sale as the page made it.
void PdvController::concluirPagamento(VendaStore& copia, const std::optional<QVariant>& resultado) {
    // Taken out before any return, so a snapshot serves one visit to the page and cannot be
    // applied to a later one.
    const std::optional<VendaAntesPagamento> antes = std::exchange(antesPagamento_, std::nullopt);
    if (!resultado || resultado->typeId() != QMetaType::Bool || resultado->toBool()) return;
    // Stored or read again while the page was open (a charge's payment saved, a table synced
    // from another device): the sale in memory is what is stored and the copy is older.
    if (!antes || antes->versao != venda_->versao() ||
        antes->versaoAtendimento != versaoAtendimentoPagamentoPdv(*venda_))
        return;
    // The sale object is updated in place rather than swapped for the copy, so whoever holds a
    // pointer to it sees the restored sale.
    venda_->atualizarDados(copia);
    // The sale is as it was before the page, so it is compared with what it was compared with
    // then, not with a fingerprint the page took of its own additions.
    if (antes->hash) venda_->setHash(antes->hash);
}

// Waits for the page between the two halves, prepararPagamento and concluirPagamento. The copy
// lives in this coroutine while the page is open.
QCoro::Task<> PdvController::pagamento() {
    std::shared_ptr<VendaStore> copia = prepararPagamento();
    QPointer<PdvController> self(this);
    std::optional<QVariant> resultado;
    // When the callback is set it replaces the route; both ways end in the same optional result.
    if (s_.abrirPaginaPagamento) {
        QCoro::Task<std::optional<QVariant>> pagina = s_.abrirPaginaPagamento();
        resultado = co_await std::move(pagina);
    } else {
        // The page is handed this controller: a page of the counter module would otherwise get
        // a new one of its own.
        const RouteResult pagina = Modular::instance().pushNamed(
            QStringLiteral("/pdv/pdv_pagamento"), {{QStringLiteral("controller"), QVariant::fromValue(this)}});
        resultado = co_await pagina;
    }
    // The controller may have been destroyed while the page was open; nothing is put back then, as
    // the members needed for it are gone.
    if (self) concluirPagamento(*copia, resultado);
}

// Chooses the payment flow by the type of sale. The delivery route's answer is not used, and
// neither a delivery nor a kiosk sale goes through the copy and restore of pagamento().
QCoro::Task<> PdvController::confirmar() {
    if (isDelivery()) {
        QCoro::Task<std::optional<QVariant>> pagina = s_.dialogos->abrirRota(
            QStringLiteral("/pdv/pdv_pagamento_delivery"), {{QStringLiteral("controller"), QVariant::fromValue(this)}});
        co_await std::move(pagina);
        co_return;
    }
    if (isAutoatendimento()) {
        QCoro::Task<> quiosque = confirmarAutoatendimento();
        co_await std::move(quiosque);
        co_return;
    }
    QCoro::Task<> pagina = pagamento();
    co_await std::move(pagina);
}

// Adds one payment with exactly this value; sharing amounts with other payments is the caller's
// work. A cancelled card data dialog leaves here as OperationCanceledException, before the payment
// is in the sale.
QCoro::Task<> PdvController::adicionarFormaPagamento(EnumFormaPagamento forma, bool modificado, double valor,
                                                     QDateTime vencimento) {
    // Written as a negation so that NaN is refused together with zero and negative values.
    // adicionarPagamentoPdv relies on this when nothing is left to pay.
    if (!(valor > 0)) co_return;
    // The kiosk takes a single payment, so a new set replaces the one there was; elsewhere a set
    // is made only when the sale has none.
    if (!venda_->pagamento() || isAutoatendimento()) venda_->setPagamento(std::make_shared<VendaPagamentoStore>());
    std::shared_ptr<VendaFormaPagamentoStore> novo =
        VendaFormaPagamentoStore::novo(forma, idDispositivo(), venda_->base().id, valor);
    novo->setModificado(modificado);
    if (forma == EnumFormaPagamento::crediario) novo->setVencimento(vencimento);
    // Keeps the sale the payment was started on: if venda_ is replaced while the dialog is open,
    // the payment still goes to that same sale.
    std::shared_ptr<VendaStore> venda = venda_;
    // Asked before the payment is added, so a cancel has nothing to take out again. The kiosk is
    // not asked.
    if (!isAutoatendimento() && EnumFormaPagamentoExtension::isCartao(forma) && verificaInformacoesPosHabilitado()) {
        QCoro::Task<> pos = informarDadosAdicionaisPos(novo);
        co_await std::move(pos);
    }
    venda->pagamento()->adicionarPagamento(novo);
    // The selected shares are tied to the payment by its id; removerFormaPagamento uses the same
    // id to release them.
    if (venda->temParcelaSelecionada()) venda->marcarParcelasSelecionadasComoPagas(novo->base().id);
}

// Takes the payment out without questions or respreading; removerPagamentoPdv does those around
// it. Throws when the sale has no payment.
void PdvController::removerFormaPagamento(const std::shared_ptr<VendaFormaPagamentoStore>& pagamento) {
    if (!venda_->temPagamento()) throw AppException(QStringLiteral("Venda sem pagamento."));
    // Shares marked as paid by this payment are released first, so they can be charged again. An
    // empty id is not looked up.
    if (!pagamento->base().id.isEmpty()) venda_->desmarcarParcelas(pagamento->base().id);
    venda_->pagamento()->removerPagamento(pagamento);
    recalcularVencimento(*pagamento);
}

// Runs only after a crediário payment was removed. The ones left are dated again in list order,
// one month, two months and so on from today, whatever dates they had before.
void PdvController::recalcularVencimento(const VendaFormaPagamentoStore& pagamento) {
    if (pagamento.formaPagamento() != EnumFormaPagamento::crediario || !venda_->pagamento()) return;
    const QDateTime hoje = hojePagamentoPdv();
    int meses = 0;
    action([&] {
        // Months are counted from today and not from the previous due date, so a short month does
        // not shorten the later ones: from 31 January the dates are 28 February and 31 March.
        for (const auto& f : venda_->pagamento()->formasPagamentos())
            if (f->formaPagamento() == EnumFormaPagamento::crediario) f->setVencimento(hoje.addMonths(++meses));
    });
}

// Both settings must be on; a missing configuration or an unset value counts as off.
bool PdvController::verificaInformacoesPosHabilitado() const {
    return nfeConfig_ && nfeConfig_->nfcHabilitada.value_or(false) && nfeConfig_->informacoesPosHabilitado.value_or(false);
}

// Builds new stores from the service's list on each call; without the service the list is empty
// and the dialog still opens.
QList<std::shared_ptr<InstituicaoFinanceiraStore>> PdvController::getInstituicoesFinanceiras() const {
    QList<std::shared_ptr<InstituicaoFinanceiraStore>> lista;
    if (!s_.instituicaoFinanceiraService) return lista;
    for (const InstituicaoFinanceiraDto& dto : s_.instituicaoFinanceiraService->getAll()) {
        BaseStoreFields base;
        base.fromBaseDtoFields(dto.base);
        lista << std::make_shared<InstituicaoFinanceiraStore>(base, dto.nome, dto.cnpj, dto.padrao);
    }
    return lista;
}

// Turns a refused dialog into an exception, so callers stop before the payment gets into the sale.
// Without configuration or dialogs it returns at once and the payment goes on without the data.
QCoro::Task<> PdvController::informarDadosAdicionaisPos(std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    if (!nfeConfig_ || !s_.pagamentoDialogos) co_return;
    QCoro::Task<bool> dialogo = s_.pagamentoDialogos->informarDadosPos(getInstituicoesFinanceiras(), nfeConfig_, pagamento);
    if (!co_await std::move(dialogo)) throw OperationCanceledException();
}

// The text for an empty payment list. The first message needs a positive net value of returns and
// change that is not negative; otherwise the list is simply empty.
QString PdvController::mensagemPagamentoPage() const {
    if (venda_->valorTroco() >= 0 && venda_->valorTotalLiquidoDevolucoes() > 0)
        return QStringLiteral("Nenhum valor a receber.\nDevolução registrada em dinheiro.");
    return QStringLiteral("Nenhuma forma de pagamento inserida.");
}

// Selected shares already fix what is being charged, so apportioning is offered only while none is
// selected and something is left to pay.
bool PdvController::podeRatearConta() const {
    return isAtendimento() && venda_->valorRestante() > 0 && !venda_->temParcelaSelecionada();
}

bool PdvController::algumCartaoPermitidoNoPdv() const {
    for (EnumFormaPagamento forma : formasPagamentoHabilitadas_)
        if (EnumFormaPagamentoExtension::isCartao(forma)) return true;
    return false;
}

// Handles a payment method's button. Returns true when it changed an existing payment instead of
// adding one, and false when it added one or changed nothing. Refusals are thrown before any
// change; a cancelled card data dialog is caught at the end and returns false.
QCoro::Task<bool> PdvController::adicionarPagamentoPdv(EnumFormaPagamento forma) {
    std::shared_ptr<VendaStore> venda = venda_;
    for (const auto& ordem : venda->ordensPagamento())
        if (ordem->pendente())
            throw AppException(
                QStringLiteral("Não é permitido adicionar uma forma de pagamento com ordem de pagamento pendente."));
    if (pixRecebidoViaRovixPdv(*venda))
        throw AppException(QStringLiteral("Não é possível adicionar uma forma de pagamento após a venda ser finalizada no Rovix."));
    validarCaixaAberto();

    // With shares selected this is their value, otherwise what is still to be paid. It can reach
    // zero or less, which the floor further down takes care of.
    const qint64 aCobrar = centavosPagamentoPdv(venda->valorTotalItensMaisTaxasSelecionadas());
    const bool selecionadas = venda->temParcelaSelecionada();
    const FormasPagamentoStores pagamentos =
        venda->pagamento() ? venda->pagamento()->formasPagamentos() : FormasPagamentoStores{};

    QDateTime vencimento;
    if (forma == EnumFormaPagamento::crediario) {
        // A new crediário payment falls due one month after the latest valid due date, or one
        // month after today when there is none. On 10 January three in a row get 10 February, 10
        // March and 10 April.
        QDateTime ultimo;
        for (const auto& f : pagamentos)
            if (f->formaPagamento() == EnumFormaPagamento::crediario && f->vencimento().isValid() &&
                (!ultimo.isValid() || f->vencimento() > ultimo))
                ultimo = f->vencimento();
        vencimento = (ultimo.isValid() ? ultimo : hojePagamentoPdv()).addMonths(1);
    }

    try {
        // A lone floating payment of another method is switched, not split: cash of 100.00 becomes
        // PIX of 100.00. Pressing PIX again has the same method, so it passes this test and ends
        // as 50.00 and 50.00.
        if (!selecionadas && pagamentos.size() == 1 && !pagamentos.first()->fixada() &&
            pagamentos.first()->formaPagamento() != forma) {
            const std::shared_ptr<VendaFormaPagamentoStore> unico = pagamentos.first();
            if (EnumFormaPagamentoExtension::isCartao(forma) && verificaInformacoesPosHabilitado()) {
                // The card data are filled in on a clone and the original is replaced only after
                // the dialog was accepted. A cancel throws before the swap, so the payment keeps
                // its method.
                std::shared_ptr<VendaFormaPagamentoStore> copia = unico->clone();
                copia->setFormaPagamento(forma);
                QCoro::Task<> pos = informarDadosAdicionaisPos(copia);
                co_await std::move(pos);
                venda->pagamento()->removerPagamento(unico);
                venda->pagamento()->adicionarPagamento(copia);
                copia->setVencimento(vencimento);
            } else {
                unico->setFormaPagamento(forma);
                // For a method other than crediário the date is an invalid QDateTime, which clears
                // the due date a switched crediário payment had.
                unico->setVencimento(vencimento);
            }
            co_return true;
        }

        if (forma == EnumFormaPagamento::dinheiro) {
            if (isAtendimento() && selecionadas) {
                // The calculator only shows the change for the money received. The payment is for
                // the value of the shares: 50.00 received for shares of 30.00 adds 30.00. Closing
                // the calculator adds nothing.
                QCoro::Task<std::optional<double>> troco = s_.pagamentoDialogos->calcularTroco(reaisPagamentoPdv(aCobrar));
                if (!co_await std::move(troco)) co_return false;
                QCoro::Task<> adicionar = adicionarFormaPagamento(forma, true, reaisPagamentoPdv(aCobrar));
                co_await std::move(adicionar);
                co_return false;
            }
            // The first floating cash payment is edited rather than joined by a second one; a
            // fixed one is left alone.
            std::shared_ptr<VendaFormaPagamentoStore> aberto;
            for (const auto& f : pagamentos)
                if (f->formaPagamento() == EnumFormaPagamento::dinheiro && !f->fixada()) {
                    aberto = f;
                    break;
                }
            QCoro::Task<std::optional<double>> dialogo = s_.pagamentoDialogos->informarValor(
                reaisPagamentoPdv(aCobrar), aberto ? aberto->valor() : reaisPagamentoPdv(aCobrar), true);
            // A closed dialog gives no value, which becomes 0 and ends here like a typed zero.
            const qint64 valor = centavosPagamentoPdv((co_await std::move(dialogo)).value_or(0));
            if (valor <= 0) co_return false;
            if (!aberto) {
                // An amount other than what is left is fixed, so later spreads do not touch it:
                // 40.00 of 100.00 is fixed, while exactly 100.00 stays floating.
                QCoro::Task<> adicionar =
                    adicionarFormaPagamento(forma, selecionadas || valor != aCobrar, reaisPagamentoPdv(valor));
                co_await std::move(adicionar);
                co_return false;
            }
            // Confirming the amount it already has must not fix the payment.
            if (valor == centavosPagamentoPdv(aberto->valor())) co_return false;
            action([&] {
                aberto->setModificado(true);
                aberto->setValor(reaisPagamentoPdv(valor));
            });
            co_return true;
        }

        const FormasPagamentoStores flutuantes =
            venda->pagamento() ? venda->pagamento()->formasNaoFixadas() : FormasPagamentoStores{};
        // With no floating payment to share with, the new one takes all that is left. A negative
        // rest is raised to 0, and adicionarFormaPagamento then adds nothing, as after a fixed
        // card for the whole total.
        if (flutuantes.isEmpty()) {
            QCoro::Task<> adicionar =
                adicionarFormaPagamento(forma, selecionadas, reaisPagamentoPdv(std::max<qint64>(aCobrar, 0)), vencimento);
            co_await std::move(adicionar);
            co_return false;
        }
        // Compared in cents, so a value that rounds to 0.00 also counts as zero.
        for (const auto& f : flutuantes)
            if (centavosPagamentoPdv(f->valor()) == 0)
                throw AppException(QStringLiteral("Já existe uma forma de pagamento inserida no valor de R$ 0,00"));
        // The spread is undone when the new payment does not come in (its card data cancelled).
        QList<double> anteriores;
        for (const auto& f : flutuantes) anteriores << f->valor();
        // The amount shared is what the floating payments hold plus what is still to be paid, and
        // the result is the new payment's share. Two of 50.00 with nothing left share 100.00 as
        // 33.33 and 33.33, and the new one gets 33.34.
        const double novo = venda->pagamento()->ratearFormasNaoFixadas(
            reaisPagamentoPdv(somaCentavosPagamentoPdv(flutuantes) + aCobrar), true);
        try {
            QCoro::Task<> adicionar = adicionarFormaPagamento(forma, selecionadas, novo, vencimento);
            co_await std::move(adicionar);
        } catch (...) {
            action([&] {
                // Both lists were filled in the same order, so the index pairs each payment with
                // its earlier value. The rethrow lets the outer handler turn a cancel into false
                // and passes other errors on.
                for (int i = 0; i < flutuantes.size(); ++i) flutuantes[i]->setValor(anteriores[i]);
            });
            throw;
        }
        co_return false;
    } catch (const OperationCanceledException&) {
        co_return false;
    }
}

// Offers only the card types permitted at the counter and passes the chosen one to
// adicionarPagamentoPdv, whose rules and return value apply. No choice returns false.
QCoro::Task<bool> PdvController::adicionarCartaoPdv() {
    QList<EnumFormaPagamento> cartoes;
    for (EnumFormaPagamento forma : {EnumFormaPagamento::cartaoCredito, EnumFormaPagamento::cartaoDebito,
                                     EnumFormaPagamento::valeAlimentacao, EnumFormaPagamento::valeRefeicao})
        if (formaPagamentoPermitidaNoPdv(forma)) cartoes << forma;
    QCoro::Task<std::optional<EnumFormaPagamento>> dialogo = s_.pagamentoDialogos->tipoCartao(cartoes);
    const std::optional<EnumFormaPagamento> escolhido = co_await std::move(dialogo);
    if (!escolhido) co_return false;
    QCoro::Task<bool> adicionar = adicionarPagamentoPdv(*escolhido);
    co_return co_await std::move(adicionar);
}

// Returns true once the payment is out, false when it stays. The order matters: refusals first,
// then the operator's consent, then the cancelling of an active transaction, and only then the
// removal and the new spread.
QCoro::Task<bool> PdvController::removerPagamentoPdv(std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    if (pagamento->fechadoEmCaixa) co_return false;
    std::shared_ptr<VendaStore> venda = venda_;
    // Each dialog can outlive the controller, so self is checked after each wait before members
    // are used again.
    QPointer<PdvController> self(this);
    if (!pagamento->serialOrdemPagamentoAplicativo().trimmed().isEmpty())
        throw AppException(QStringLiteral("Não é permitido remover uma forma de pagamento vinculada a uma ordem de pagamento."));
    if (pagamento->formaPagamento() == EnumFormaPagamento::pix && pagamento->transacao() &&
        !pagamento->transacao()->nsuTransacao.trimmed().isEmpty() && venda->isDelivery() && venda->delivery() &&
        !venda->delivery()->idPedidoAppEntregador().trimmed().isEmpty())
        throw AppException(QStringLiteral("Não é possível remover um pagamento PIX recebido via Rovix."));

    if (pagamento->pagamentoSalvo()) {
        // A saved payment can be removed only on the device that made it, and only after a
        // confirmation.
        if (pagamento->idDispositivo != idDispositivo())
            throw AppException(QStringLiteral("Não é permitido remover uma forma de pagamento realizada por outro dispositivo."));
        QCoro::Task<bool> confirmacao = s_.pagamentoDialogos->confirmar(
            QStringLiteral("Forma de pagamento"), QStringLiteral("Remover forma de pagamento realizada anteriormente?"),
            QStringLiteral("Remover"));
        if (!co_await std::move(confirmacao) || !self) co_return false;
        if (s_.appController && !s_.appController->operadorAdmin()) {
            // co_await is not allowed inside a catch handler, so the refusal is kept here and the
            // authorisation is asked after it. Other exceptions from the check go to the caller.
            std::optional<QString> recusa;
            try {
                s_.appController->verificaOperadorPodeCancelar();
            } catch (const OperadorNaoPodeCancelarException&) {
                recusa = QStringLiteral("Usuário sem permissão para remover a forma de pagamento.");
            }
            if (recusa) {
                QCoro::Task<bool> autorizacao = s_.pagamentoDialogos->autorizarRemocaoPagamento(
                    *recusa, QStringLiteral("Permissão concedida para remover a forma de pagamento em ") +
                                 EnumFormaPagamentoExtension::descricao(pagamento->formaPagamento()) +
                                 QStringLiteral(" com valor total de ") + DoubleExtension::money(pagamento->valor()));
                if (!co_await std::move(autorizacao) || !self) co_return false;
            }
        }
    }

    if (pagamento->transacaoAtiva()) {
        const bool contaDigital = pagamento->transacao() && pagamento->transacao()->idFaturaContaDigital.has_value();
        QCoro::Task<bool> pergunta = s_.pagamentoDialogos->cancelarPagamentos(
            contaDigital ? QStringLiteral("Deseja cancelar o pagamento? Este pagamento foi realizado via Pix e, ao ser "
                                          "cancelado, será estornado.")
                         : QStringLiteral("Deseja cancelar o pagamento?"),
            pagamento->isPixNaoEstornavel());
        if (!co_await std::move(pergunta) || !self) co_return false;
        // A local owner keeps the dialogs alive for the print retry and the waiting dialog even if
        // the controller goes away.
        std::shared_ptr<IPdvPagamentoDialogos> dialogos = s_.pagamentoDialogos;
        OnErroImpressao aoFalharImpressao = [dialogos](std::exception_ptr erro) {
            return dialogos->repetirImpressao(std::move(erro));
        };
        std::function<QCoro::Task<>(LoadingDialogController*)> estorno =
            [this, pagamento, aoFalharImpressao](LoadingDialogController* loader) {
                return cancelarTransacaoAtiva(nullptr, pagamento, loader, aoFalharImpressao);
            };
        // Records a failed cancelling so that the next question can be awaited outside the
        // handler; the error itself is logged.
        bool estornado = true;
        try {
            QCoro::Task<> espera = dialogos->aguardar(QStringLiteral("Cancelando pagamento..."), std::move(estorno));
            co_await std::move(espera);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
            estornado = false;
        }
        if (!self) co_return false;
        if (!estornado) {
            // The operator may still remove the payment after a failed cancelling, accepting that
            // the money is not returned.
            QCoro::Task<bool> mesmoAssim = dialogos->confirmar(
                QStringLiteral("Atenção"),
                QStringLiteral("Não foi possível cancelar o pagamento e o valor já pago não será estornado. Deseja "
                               "continuar mesmo assim?"),
                QStringLiteral("Confirmar"));
            if (!co_await std::move(mesmoAssim) || !self) co_return false;
        }
    }

    // Both are read before the removal, while the payment still counts in the sale.
    const bool eraFixada = pagamento->fixada();
    const qint64 removido = centavosPagamentoPdv(pagamento->valor());
    removerFormaPagamento(pagamento);
    const FormasPagamentoStores flutuantes = venda->pagamento()->formasNaoFixadas();
    if (!flutuantes.isEmpty()) {
        // Floating payments take over what is now left. If a floating one was removed they get at
        // least its amount, and after a fixed one the addition never goes below 0. Removing 33.34
        // from three PIX payments of a 100.00 sale leaves 66.66 + 33.34, spread as 50.00 and
        // 50.00.
        const qint64 restante = centavosPagamentoPdv(venda->valorRestante());
        venda->pagamento()->ratearFormasNaoFixadas(
            reaisPagamentoPdv(somaCentavosPagamentoPdv(flutuantes) + std::max(restante, eraFixada ? 0 : removido)));
    }
    co_return true;
}

// Returns true when there is no code to show, so finishing goes on; otherwise it returns the
// dialog's answer, where no value means cancelled.
QCoro::Task<std::optional<bool>> PdvController::showDialogQrCodePix() {
    std::optional<PixConfigDto> config;
    QList<double> valores;
    IPdvPagamentoDialogos::ImprimirQrCodePix imprimir;
    std::optional<QString> falha;
    try {
        const QList<PagamentoIntegradoPOSDto> terminais =
            t_.pagamentoIntegradoPOSService ? t_.pagamentoIntegradoPOSService->getAll() : QList<PagamentoIntegradoPOSDto>{};
        // PIX is then charged on the terminal while finishing.
        for (const PagamentoIntegradoPOSDto& pos : terminais)
            if (pos.possuiPix) co_return true;
        if (a_.pixConfigService) config = a_.pixConfigService->get();
        // No settings, an empty key or a key switched off for the counter is no error: there is
        // just no code to show.
        if (!config || config->chavePix.isEmpty() || !config->caixaHabilitado) co_return true;
        if (venda_->pagamento())
            for (const auto& p : venda_->pagamento()->formasPagamentos())
                if (p->formaPagamento() == EnumFormaPagamento::pix && !p->base().dataHoraCriado.isValid())
                    valores << p->valor();
        if (valores.isEmpty()) co_return true;
        imprimir = imprimirQrCodePix(200);
        QCoro::Task<std::optional<bool>> dialogo = s_.pagamentoDialogos->qrCodePix(
            *config, valores, isDelivery() ? QStringLiteral("DELIVERY") : QStringLiteral("VENDA"), imprimir);
        co_return co_await std::move(dialogo);
    } catch (const AppException& e) {
        falha = e.text();
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    throw AppException(QStringLiteral("Erro ao buscar sua chave pix. \n") + *falha);
}

// Changes one payment's amount and leaves the others as they are, without a new spread. Refused
// once its transaction is active or when a line or service charge was paid with it.
QCoro::Task<> PdvController::alterarValorPagamentoPdv(std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    if (pagamento->transacaoAtiva())
        throw AppException(QStringLiteral("Não é possível alterar o valor após efetuar o pagamento."));
    const QString id = pagamento->base().id;
    for (const auto& item : venda_->itens())
        if (item->possuiEssaFormaDePagamento(id))
            throw AppException(QStringLiteral("Não é possível alterar o valor da forma de pagamento vinculada a um item."));
    for (const auto& taxa : venda_->taxasServico())
        if (taxa->possuiEssaFormaDePagamento(id))
            throw AppException(
                QStringLiteral("Não é possível alterar o valor da forma de pagamento vinculada a uma taxa de serviço."));
    // The dialog starts at the payment's present amount and shows what is left to pay; the last
    // argument is on only for cash.
    QCoro::Task<std::optional<double>> dialogo = s_.pagamentoDialogos->informarValor(
        venda_->valorRestante(), pagamento->valor(), pagamento->formaPagamento() == EnumFormaPagamento::dinheiro);
    const qint64 valor = centavosPagamentoPdv((co_await std::move(dialogo)).value_or(0));
    if (valor <= 0) co_return;
    // A new amount fixes the payment. Confirming the same amount leaves a floating payment
    // floating and a fixed one fixed.
    const bool marcar = pagamento->fixada() || valor != centavosPagamentoPdv(pagamento->valor());
    if (marcar) pagamento->setModificado(true);
    pagamento->setValor(reaisPagamentoPdv(valor));
}

// The dialog gets the payment itself, not a clone, and its answer is not used: cancelling here
// ends quietly instead of throwing as when a payment is added.
QCoro::Task<> PdvController::alterarInformacoesPosPdv(std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    if (pagamento->transacaoAtiva())
        throw AppException(QStringLiteral("Não é possível alterar as informações do cartão após efetuar o pagamento."));
    QCoro::Task<bool> dialogo = s_.pagamentoDialogos->informarDadosPos(getInstituicoesFinanceiras(), nfeConfig_, pagamento);
    co_await std::move(dialogo);
}

// Typed digits go to the last payment as whole cents, so 1250 becomes 12.50. Nothing happens
// without payments or when the last one cannot be edited; with modificar false the payment is not
// marked as modified.
void PdvController::digitarValorUltimoPagamento(qint64 centavos, bool modificar) {
    if (!venda_->temPagamento()) return;
    const std::shared_ptr<VendaFormaPagamentoStore> ultimo = venda_->pagamento()->formasPagamentos().last();
    if (!ultimo->podeEditar()) return;
    if (modificar) ultimo->setModificado(true);
    ultimo->setValor(reaisPagamentoPdv(centavos));
}

// Keeps the payments in step after the sale's total changed by variacao. A lone floating payment
// simply takes the new total and needs no difference.
void PdvController::acompanharPagamentos(double variacao) {
    if (!venda_->pagamento()) return;
    const FormasPagamentoStores pagamentos = venda_->pagamento()->formasPagamentos();
    const qint64 total = centavosPagamentoPdv(venda_->valorTotal());
    if (pagamentos.size() == 1 && !pagamentos.first()->fixada()) {
        if (centavosPagamentoPdv(pagamentos.first()->valor()) != total) pagamentos.first()->setValor(reaisPagamentoPdv(total));
        return;
    }
    const qint64 delta = centavosPagamentoPdv(variacao);
    const FormasPagamentoStores flutuantes = venda_->pagamento()->formasNaoFixadas();
    // With several payments, the floating ones take the whole change: with 30.00 fixed and 70.00
    // floating, an increase of 10.00 makes the floating one 80.00. A change that rounds to 0
    // cents, or a list with no floating payment, does nothing.
    if (delta == 0 || flutuantes.isEmpty()) return;
    venda_->pagamento()->ratearFormasNaoFixadas(reaisPagamentoPdv(somaCentavosPagamentoPdv(flutuantes) + delta));
}
