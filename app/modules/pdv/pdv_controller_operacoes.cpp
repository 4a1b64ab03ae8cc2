// The operations of the counter's side menu and of the few controls beside it that leave the
// counter, close a bill, change a delivery's status or print a sale's receipts. Each checks what
// it must, then asks the screen (a route, a dialog or a menu) and applies the answer.
#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/utils/permissoes_operador_utils.h"
#include "app/modules/comprovante/services/impressao_comprovante_service.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/ordem_pagamento/services/envio_ordem_pagamento_venda.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "app/shared/time/clock.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// The two places a table or tab sale returns to: the finishing list when its
// finalizacaoAtendimentos is set, the tables otherwise.
const QString kRotaMesasComandas = QStringLiteral("/mesas_comandas/");
const QString kRotaFinalizarComandas = QStringLiteral("/mesas_comandas/finalizar_comandas");

// A sale counts as saved only with both an id and a valid creation time; either one alone is not
// enough to print it or move its products.
bool vendaSalvaOperacoes(const VendaStore& venda) { return !venda.base().id.isEmpty() && venda.dataHoraCriado().isValid(); }

// Passed by both share operations to descartarUltimaVendaExcluida, where a text that is not empty
// turns a deleted sale into an exception.
const QString kRecusaCompartilhar = QStringLiteral("Não é possível compartilhar uma negociação excluída.");

// Whether the database holds the banner's sale deleted (its summary's own check); on a worker.
bool excluidaNoBanco(const IVendaService* servico, const VendaStore* ultima) {
    // No service, no banner sale or a sale without an id answers false without touching the
    // database. A record that cannot be found answers false too, so only one read back as deleted
    // gives true.
    if (!servico || !ultima || ultima->base().id.isEmpty()) return false;
    const std::optional<VendaDto> lida = servico->getById(ultima->base().id, true);
    return lida && lida->excluida();
}

}  // namespace

// Answers true once the counter has been left, and false when the operator stayed or the
// controller was destroyed while a question was open. The question appears only for a sale with
// unsaved changes, and passing false skips it, as transferirProdutosOptionMenu does when the sale
// no longer exists.
QCoro::Task<bool> PdvController::sairCaixaOptionMenu(bool requestConfirmation) {
    QPointer<PdvController> self(this);
    // Held for the whole operation, so the sale that was asked about is also the one cleaned up
    // and used to choose the route, even if venda_ is replaced while the question is open.
    const std::shared_ptr<VendaStore> venda = venda_;
    bool saiu = true;
    if (requestConfirmation && venda->alterada()) {
        if (isAutoatendimento()) {
            QCoro::Task<bool> pergunta = s_.dialogos->confirmar(QStringLiteral("Descartar atendimento?"), QString(),
                                                                QStringLiteral("Cancelar"),
                                                                QStringLiteral("Descartar e sair"));
            saiu = co_await std::move(pergunta);
        } else {
            // "Descartar e sair" closes the sheet only once the cancel right is there.
            std::function<QCoro::Task<bool>()> descartar = [self]() -> QCoro::Task<bool> {
                // The sheet can outlive the controller. Answering false here means the exit is
                // never confirmed on behalf of a counter that is gone.
                if (!self) co_return false;
                QCoro::Task<bool> permissao = self->autorizarCancelamentoOperacoes();
                co_return co_await std::move(permissao);
            };
            QCoro::Task<bool> folha = s_.dialogos->perguntarEmFolha(QStringLiteral("Descartar operação e sair do caixa?"),
                                                                    QStringLiteral("Cancelar"),
                                                                    QStringLiteral("Descartar e sair"), descartar);
            saiu = co_await std::move(folha);
        }
        // Everything below uses members, so this test has to follow both kinds of question.
        if (!self) co_return false;
    }
    if (!saiu) co_return false;
    // Runs only after the exit is certain; an operator who chooses to stay keeps the items marked
    // for the cancellation print.
    venda->limparItensMarcadosParaImpressaoCancelamento();
    if (isDelivery()) {
        s_.dialogos->voltarPara(QStringLiteral("/delivery/"));
    } else if (isAtendimento()) {
        s_.dialogos->voltarPara(venda->finalizacaoAtendimentos ? kRotaFinalizarComandas : kRotaMesasComandas);
    } else if (isAutoatendimento()) {
        // Self-service has no screen to go back to: the counter stays open and is reset for the
        // next customer.
        resetarAutoatendimento();
    } else {
        s_.dialogos->voltarPara(QStringLiteral("/dashboard/"));
    }
    co_return true;
}

// Saves through finalizarVenda and leaves for the list the sale came from. A save that answers
// false keeps the operator at the counter with the sale as it is.
QCoro::Task<bool> PdvController::salvarAtendimento() {
    if (!isAtendimento()) throw AppException(QStringLiteral("Apenas atendimentos podem ser salvos."));
    QPointer<PdvController> self(this);
    // Read before the wait, because venda_ may already be another sale when finalizarVenda
    // returns, and the route has to follow the one that was saved.
    const bool fechamento = venda_->finalizacaoAtendimentos;
    QCoro::Task<bool> salvar = finalizarVenda(false);
    const bool salvo = co_await std::move(salvar);
    if (!self || !salvo) co_return false;
    s_.dialogos->voltarPara(fechamento ? kRotaFinalizarComandas : kRotaMesasComandas);
    co_return true;
}

// Answers whether the cancellation may go on: at once when the operator has the right, otherwise
// by asking another operator to authorise it. Both texts are taken by value because the coroutine
// keeps its own copies across the wait, where a reference to a caller's temporary would dangle.
QCoro::Task<bool> PdvController::autorizarCancelamentoOperacoes(QString mensagem, QString textoPermissao) {
    // A coroutine cannot co_await inside a catch block, so the refusal's message is carried out of
    // it and the authorisation is requested afterwards. No value here means that the operator was
    // not refused.
    std::optional<QString> recusa;
    try {
        // Without an application controller there is no operator to check, and the cancellation is
        // allowed.
        if (s_.appController) PermissoesOperadorUtils::verificaOperadorPodeCancelar(*s_.appController);
    } catch (const OperadorNaoPodeCancelarException& e) {
        recusa = e.message();
    }
    if (!recusa) co_return true;
    QCoro::Task<std::optional<OperadorDto>> pedido = s_.dialogos->solicitarPermissao(
        mensagem.isEmpty() ? *recusa : mensagem,
        textoPermissao.isEmpty() ? QStringLiteral("Permissão concedida para cancelar a venda.") : textoPermissao,
        EnumTipoAutenticacao::cancelamentoVenda);
    const std::optional<OperadorDto> autorizado = co_await std::move(pedido);
    // Any operator returned by the dialog is an authorisation; closing it without one is a
    // refusal.
    co_return autorizado.has_value();
}

// Clears the current sale after a confirmation and the cancel right. The sheet's answer and the
// permission are kept apart, because the sheet also closes as confirmed when the authorisation is
// refused.
QCoro::Task<> PdvController::cancelarOperacaoOptionMenu() {
    QPointer<PdvController> self(this);
    // Written by the callback below and read after the sheet closes. It lives in this coroutine's
    // frame, which is suspended meanwhile, and it stays false if the callback never reaches the
    // authorisation.
    bool permitido = false;
    std::function<QCoro::Task<bool>()> cancelar = [self, &permitido]() -> QCoro::Task<bool> {
        // True only closes the sheet; permitido is still false, so nothing is cancelled.
        if (!self) co_return true;
        QCoro::Task<bool> permissao = self->autorizarCancelamentoOperacoes();
        permitido = co_await std::move(permissao);
        // A refused authorisation closes the sheet without cancelling anything.
        co_return true;
    };
    QCoro::Task<bool> folha = s_.dialogos->perguntarEmFolha(QStringLiteral("Cancelar operação?"),
                                                            QStringLiteral("Voltar"), QStringLiteral("Cancelar"), cancelar);
    const bool confirmada = co_await std::move(folha);
    if (!self || !confirmada || !permitido) co_return;
    // Both facts are read before limparOperacao, which changes the very sale they describe.
    const bool varias = venda_->finalizacaoAtendimentos;
    const bool atendimento = isAtendimento();
    limparOperacao();
    // A sale that is neither a table's nor a finishing of several stays at the counter, now with a
    // cleared operation.
    if (varias) s_.dialogos->voltarPara(kRotaFinalizarComandas);
    else if (atendimento) s_.dialogos->voltarPara(kRotaMesasComandas);
}

// Toggles the bill between open and closing. The flag is flipped in memory first, so that the DTO
// handed to atualizarEmFechamentoOperacoes already carries the wanted state, and it is flipped
// back on a refusal or an exception.
QCoro::Task<> PdvController::fecharContaOptionMenu() {
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaStore> venda = venda_;
    // Taken before the flag is flipped, so that the flip itself cannot count as an unsaved change
    // and block the operation below.
    const bool alterada = venda->alterada();
    const std::shared_ptr<VendaAtendimentoStore> atendimento = venda->atendimento();
    if (atendimento) atendimento->setEmFechamento(!atendimento->emFechamento());
    // Flipping twice restores the first value: false becomes true above and false again here. The
    // lambda holds the store itself, so it undoes the change on the right bill even if venda_ has
    // been replaced.
    const auto desfazer = [atendimento] {
        if (atendimento) atendimento->setEmFechamento(!atendimento->emFechamento());
    };
    bool concluido = false;
    try {
        // These checks sit inside the try on purpose: the flag has already been flipped, and a
        // throw from any of them has to pass through the catch that restores it.
        if (!isAtendimento()) throw AppException(QStringLiteral("Apenas atendimentos podem ser fechados."));
        if (alterada) throw AppException(QStringLiteral("Não é possível fechar a conta de um atendimento alterado."));
        if (!atendimento) throw AppException(QStringLiteral("Apenas atendimentos podem ser fechados."));
        QCoro::Task<bool> atualizacao = atualizarEmFechamentoOperacoes(atendimento->toDto());
        concluido = co_await std::move(atualizacao);
    } catch (...) {
        if (self) desfazer();
        // The exception still reaches whoever started the operation, which is how the operator
        // learns why the bill did not change.
        throw;
    }
    if (!self) co_return;
    // The operator gave up in one of the dialogs, or the stored sale was not found when reopening.
    // Nothing was saved, so the flag goes back and the screen stays.
    if (!concluido) {
        desfazer();
        co_return;
    }
    s_.dialogos->voltarPara(kRotaMesasComandas);
}

// Saves the flag that the DTO already carries: true closes the bill, with an optional payment
// order to a POS, and false reopens it, withdrawing pending orders. All questions are asked first
// and all writes happen together at the end, so answering no at any point leaves the database as
// it was. False means that nothing was saved.
QCoro::Task<bool> PdvController::atualizarEmFechamentoOperacoes(VendaAtendimentoDto atendimento) {
    QPointer<PdvController> self(this);
    // A reopened bill's sale, with the orders to withdraw before the flag is saved.
    std::optional<VendaDto> ordensARetirar;
    // The POS a closing bill's payment order goes to.
    std::optional<OrdemPagamentoConfigPosDto> posDaOrdem;
    if (atendimento.emFechamento) {
        QCoro::Task<bool> pergunta = s_.dialogos->confirmar(
            QStringLiteral("Fechar conta"),
            QStringLiteral("Enquanto o atendimento estiver fechado, nenhum item poderá ser inserido."), QString(),
            QStringLiteral("Fechar conta"));
        const bool fechar = co_await std::move(pergunta);
        if (!fechar || !self) co_return false;
        // With no service or no registered terminal the choice is skipped, and the bill closes
        // without a payment order.
        const QList<OrdemPagamentoConfigPosDto> terminais =
            a_.ordemPagamentoConfigPosService ? a_.ordemPagamentoConfigPosService->getAll()
                                              : QList<OrdemPagamentoConfigPosDto>();
        if (!terminais.isEmpty()) {
            QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> escolha =
                s_.dialogos->selecionarPosOrdemPagamento(terminais);
            const std::optional<OrdemPagamentoConfigPosDto> pos = co_await std::move(escolha);
            // Closing the terminal list gives up the whole operation, which is different from
            // choosing to send no order.
            if (!self || !pos) co_return false;
            // An entry with idPos 0, or with the id IGNORAR in any letter case, means closing
            // without an order. Both tests have to pass before a terminal is remembered.
            if (pos->idPos != 0 && pos->base.id.toUpper() != QStringLiteral("IGNORAR")) {
                // Checked before any write. The worker dereferences both services without testing
                // them again, relying on posDaOrdem being set only past this point.
                if (!t_.ordemPagamentoApiService || !a_.vendaService || venda_->base().id.isEmpty())
                    throw AppException(QStringLiteral("Não foi possível enviar a ordem de pagamento."));
                posDaOrdem = pos;
            }
        }
    } else {
        // Reopening needs the stored sale, whose payment orders are the ones examined below rather
        // than those held on the screen. If it cannot be read, the operation ends without a
        // question.
        std::optional<VendaDto> salva =
            a_.vendaService && !venda_->base().id.isEmpty() ? a_.vendaService->getById(venda_->base().id) : std::nullopt;
        if (!salva) co_return false;
        QCoro::Task<bool> pergunta = s_.dialogos->confirmar(
            QStringLiteral("Reabrir conta"), QStringLiteral("A conta está em fechamento. Deseja reabrir a conta?"),
            QString(), QStringLiteral("Reabrir conta"));
        const bool reabrir = co_await std::move(pergunta);
        if (!reabrir || !self) co_return false;
        // One pending order is enough: with one cancelled and one pending, the second question is
        // asked; with none pending, the bill reopens after the first.
        bool temPendente = false;
        for (const VendaOrdemPagamentoDto& ordem : salva->ordensPagamento)
            temPendente = temPendente || ordem.status == EnumStatusOrdemPagamento::pendente;
        if (temPendente) {
            QCoro::Task<bool> excluir = s_.dialogos->confirmar(
                QStringLiteral("Excluir ordem de pagamento"),
                QStringLiteral("O atendimento possui uma ordem de pagamento pendente. Deseja excluir a ordem de pagamento?"),
                QString(), QStringLiteral("Excluir"));
            const bool excluirOrdem = co_await std::move(excluir);
            // Keeping the pending order means keeping the bill closed, so a refusal here cancels
            // the reopening too.
            if (!excluirOrdem || !self) co_return false;
            if (!a_.vendaOrdemPagamentoService)
                throw AppException(QStringLiteral("Não foi possível excluir a ordem de pagamento pendente."));
            // A copy of the sale as read before the questions; the worker marks its orders and
            // saves it whole.
            ordensARetirar = *salva;
        }
    }
    // Tested before the worker starts, so that no order is sent or withdrawn when the flag itself
    // could not be saved.
    if (!s_.vendaAtendimentoService) throw AppException(QStringLiteral("Não foi possível salvar o atendimento."));
    // The pending orders are withdrawn at the payment-order service (up to its 15 s) and the
    // sale saved on the worker, under the dialog, before the flag.
    const std::function<void()> gravar = [ordens = a_.vendaOrdemPagamentoService, vendas = a_.vendaService,
                                          atendimentos = s_.vendaAtendimentoService, api = t_.ordemPagamentoApiService,
                                          terminais = a_.ordemPagamentoConfigPosService, idVenda = venda_->base().id,
                                          atendimento, ordensARetirar, posDaOrdem]() mutable {
        // The order goes with the sale as stored, and before the flag: a failed flag write
        // leaves the bill open with its order recorded, and a retry sends no second one.
        if (posDaOrdem) {
            // Read again on the worker instead of using the screen's sale. vendas is known to
            // exist here, because posDaOrdem is set only when it does.
            const std::optional<VendaDto> salva = vendas->getById(idVenda);
            // Unread, the sale has no order to send: the bill stays open rather than closing on
            // a POS that never receives it.
            if (!salva) throw AppException(QStringLiteral("Não foi possível enviar a ordem de pagamento."));
            // When sending gives back a sale, its versao replaces the one the DTO was built with,
            // so the flag is written against the version that resulted from sending. This
            // assignment to a captured copy is why the lambda is mutable.
            if (const std::optional<EnvioOrdemPagamentoVenda::Enviada> enviada =
                    EnvioOrdemPagamentoVenda::enviar(*api, *vendas, *salva, *posDaOrdem);
                enviada && enviada->venda.atendimento)
                atendimento.versao = enviada->venda.atendimento->versao;
        }
        if (ordensARetirar) {
            VendaDto venda = *ordensARetirar;
            for (VendaOrdemPagamentoDto& ordem : venda.ordensPagamento) {
                // Orders in any other state keep it, and only pending ones are withdrawn.
                if (ordem.status != EnumStatusOrdemPagamento::pendente) continue;
                // With the API at hand, the number is looked up at the service. Without it, the
                // number already recorded in the order is used.
                const std::optional<int> numero =
                    api ? EnvioOrdemPagamentoVenda::numeroNoServico(*api, terminais.get(), venda, ordem)
                        : std::optional<int>(int(ordem.idOrdemPagamento));
                // No number means there is nothing to withdraw at the service, but the order is
                // still marked as cancelled in the sale below.
                if (numero) {
                    ordem.idOrdemPagamento = *numero;
                    ordens->retirarOrdemPendente(*numero);
                }
                ordem.status = EnumStatusOrdemPagamento::cancelada;
                // An order without base data has no change time to update.
                if (ordem.base) ordem.base->dataHoraUltimaAlteracao = Clock::current().now();
            }
            // One save after the whole loop. An exception while withdrawing skips both this and
            // the flag, so the bill stays closed in the database.
            vendas->saveOrUpdate(venda);
        }
        // The last write in both directions: the flag changes only after the order was sent or the
        // pending ones were withdrawn.
        atendimentos->updateEmFechamento(atendimento);
    };
    QCoro::Task<> salvando = s_.dialogos->carregando(QStringLiteral("Salvando..."), gravar);
    co_await std::move(salvando);
    co_return true;
}

// Offers the statuses that suit the kind of delivery. The two lists are built in step, because the
// menu answers with a position: for a delivery to an address, position 3 is "Saiu para entrega" in
// one and saiuParaEntrega in the other. An entry added to one list needs its pair at the same
// place in the other.
QCoro::Task<> PdvController::statusDeliveryOptionMenu(QPoint posicao) {
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaDeliveryStore> delivery = venda_->delivery();
    // No delivery data gives no kind, and the menu falls to the last case, with three entries.
    const std::optional<EnumDeliveryTipoEntrega> tipo = delivery ? delivery->tipoEntrega() : std::nullopt;
    QList<EnumDeliveryPedidoStatus> status{EnumDeliveryPedidoStatus::aberto, EnumDeliveryPedidoStatus::emPreparo};
    QList<IPdvDialogos::EntradaMenuPdv> entradas{{QStringLiteral("Aberto")}, {QStringLiteral("Em preparo")}};
    if (tipo == EnumDeliveryTipoEntrega::entregaNoEndereco) {
        status << EnumDeliveryPedidoStatus::prontoParaEntregar << EnumDeliveryPedidoStatus::saiuParaEntrega
               << EnumDeliveryPedidoStatus::entregue;
        entradas << IPdvDialogos::EntradaMenuPdv{QStringLiteral("Pronto para entregar")}
                 << IPdvDialogos::EntradaMenuPdv{QStringLiteral("Saiu para entrega")}
                 << IPdvDialogos::EntradaMenuPdv{QStringLiteral("Entregue")};
    } else if (tipo == EnumDeliveryTipoEntrega::retiradaNoLocal) {
        status << EnumDeliveryPedidoStatus::prontoParaRetirar;
        entradas << IPdvDialogos::EntradaMenuPdv{QStringLiteral("Pronto para retirar")};
    } else {
        status << EnumDeliveryPedidoStatus::prontoParaEntregar;
        entradas << IPdvDialogos::EntradaMenuPdv{QStringLiteral("Pronto para entregar")};
    }
    QCoro::Task<std::optional<int>> menu = s_.dialogos->menu(posicao, std::move(entradas));
    const std::optional<int> escolha = co_await std::move(menu);
    // The position comes from the screen, so it is checked against the list before it is used as
    // an index. A menu closed without a choice changes nothing.
    if (!self || !escolha || *escolha < 0 || *escolha >= status.size()) co_return;
    // The sale may have been replaced while the menu was open: the status goes to the one it
    // was opened for.
    if (delivery) delivery->setStatus(status.at(*escolha));
}

// Prints the sale on the counter, which must be saved and unchanged so that the paper matches the
// stored record. reimprimir is the counterpart for the last finished sale.
QCoro::Task<> PdvController::imprimirOptionMenu() {
    const std::shared_ptr<VendaStore> venda = venda_;
    if (venda->alterada() || !vendaSalvaOperacoes(*venda))
        throw AppException(QStringLiteral("Para imprimir, o atendimento deve estar salvo."));
    if (isAtendimento()) {
        // A bill needs something to print: an item that was not cancelled, or a selected fee for
        // which isValor() holds. Without items, one such fee is enough, while a selected fee of
        // another kind is not.
        bool temTaxaValor = false;
        for (const auto& taxa : venda->taxasServico()) temTaxaValor = temTaxaValor || (taxa->selecionada() && taxa->isValor());
        if (venda->itensNaoCancelados().isEmpty() && !temTaxaValor)
            throw AppException(QStringLiteral("Não é possível imprimir um atendimento sem itens ou taxas."));
    }
    IPdvDialogos::ComprovantesDaVenda comprovantes;
    // The company data is required and its absence stops the printing; the fiscal document below
    // is optional and is simply left out.
    comprovantes.dadosEmpresa = s_.dadosEmpresaService->get();
    if (!comprovantes.dadosEmpresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    if (!venda->idNotaFiscal().isEmpty() && a_.notaFiscalService)
        comprovantes.notaFiscal = a_.notaFiscalService->getById(venda->idNotaFiscal());
    // The dialog gets a copy taken now, so later changes to the sale do not reach what is being
    // printed.
    comprovantes.venda = venda->toDto();
    comprovantes.configComprovantes = configComprovantes_;
    QCoro::Task<> dialogo = s_.dialogos->imprimirComprovantes(std::move(comprovantes));
    co_await std::move(dialogo);
}

// Takes a deleted sale off the banner and, when given a text, throws it, which ends the caller's
// operation at this call. An empty text makes the removal silent. The exception is thrown even if
// the banner has moved on to another sale, since the request was about the deleted one.
void PdvController::largarUltimaVendaExcluida(const std::shared_ptr<VendaStore>& ultima, const QString& recusa) {
    // A sale finished while it was read takes the banner: that one stays.
    if (ultimaVendaStore_.venda() == ultima) ultimaVendaStore_.reset();
    if (!recusa.isEmpty()) throw AppException(recusa);
}

// Checks the banner's sale against the database on a worker and drops it if it was deleted.
// Callers that need the sale pass a refusal text to be stopped; abrirRotaDeVendas passes none and
// only has the banner cleaned up.
QCoro::Task<> PdvController::descartarUltimaVendaExcluida(QString recusa) {
    const std::shared_ptr<VendaStore> ultima = ultimaVendaStore_.venda();
    if (!ultima || ultima->base().id.isEmpty() || !a_.vendaService) co_return;
    QPointer<PdvController> self(this);
    // Shared between the worker, which writes it, and this coroutine, which reads it after the
    // wait; it lives as long as either of them holds it.
    auto excluida = std::make_shared<bool>(false);
    std::function<void()> leitura = [servico = a_.vendaService, ultima, excluida] {
        *excluida = excluidaNoBanco(servico.get(), ultima.get());
    };
    // The worker's exception comes back as a value, and it is rethrown here so that a failed read
    // is not taken for a sale that still stands.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(leitura));
    if (falha) std::rethrow_exception(falha);
    if (self && *excluida) largarUltimaVendaExcluida(ultima, recusa);
}

// Opens a page from which sales can be reached and then checks the banner, because its sale may
// have been deleted there. The page's answer is kept and returned after the check; if the check
// fails, its exception replaces the answer.
QCoro::Task<std::optional<QVariant>> PdvController::abrirRotaDeVendas(QString rota, QVariantMap argumentos) {
    QPointer<PdvController> self(this);
    QCoro::Task<std::optional<QVariant>> pagina = s_.dialogos->abrirRota(std::move(rota), std::move(argumentos));
    std::optional<QVariant> resposta = co_await std::move(pagina);
    if (self) {
        QCoro::Task<> conferencia = descartarUltimaVendaExcluida();
        co_await std::move(conferencia);
    }
    co_return resposta;
}

QCoro::Task<> PdvController::reimprimir() {
    QPointer<PdvController> self(this);
    IPdvDialogos::ComprovantesDaVenda comprovantes;
    // The banner's sale is fixed here, and the reads and the receipts below work on this one.
    const std::shared_ptr<VendaStore> ultima = ultimaVendaStore_.venda();
    // Whether the sale still stands is read under the same waiting overlay: a press waiting
    // behind the database shows it at once, and cannot be pressed again meanwhile.
    bool excluida = false;
    const std::function<void()> buscar = [this, &comprovantes, &excluida, ultima] {
        excluida = excluidaNoBanco(a_.vendaService.get(), ultima.get());
        // A deleted sale needs none of the data below, since its receipts will not be printed.
        if (excluida) return;
        comprovantes.dadosEmpresa = s_.dadosEmpresaService->get();
        if (ultima && !ultima->idNotaFiscal().isEmpty() && a_.notaFiscalService)
            comprovantes.notaFiscal = a_.notaFiscalService->getById(ultima->idNotaFiscal());
    };
    QCoro::Task<> busca = s_.dialogos->carregando(QStringLiteral("Buscando dados da venda..."), buscar);
    co_await std::move(busca);
    if (!self) co_return;
    // The refusal text is not empty, so this call throws and the printing below is reached only by
    // a sale that stands.
    if (excluida) largarUltimaVendaExcluida(ultima, QStringLiteral("Não é possível imprimir uma negociação excluída."));
    // With an empty banner the receipts go to the dialog without a sale.
    if (ultima) comprovantes.venda = ultima->toDto();
    comprovantes.contas = ultimaVendaStore_.contasPagarReceber;
    comprovantes.configComprovantes = configComprovantes_;
    QCoro::Task<> dialogo = s_.dialogos->imprimirComprovantes(std::move(comprovantes));
    co_await std::move(dialogo);
}

// Throws the caller's message at the first payment order that does not allow changes to the sale;
// a sale without orders passes. Fees and discount both start here, because either one changes the
// total that an order was sent with.
void PdvController::validarOrdensPagamentoPermitemAlteracao(const QString& mensagem) const {
    for (const auto& ordem : venda_->ordensPagamento())
        if (!ordem->podeAlterarVenda()) throw AppException(mensagem);
}

QCoro::Task<> PdvController::taxasServicoOptionMenu() {
    validarOrdensPagamentoPermitemAlteracao(QStringLiteral("Não é permitido alterar as taxas com ordem de pagamento pendente."));
    // The page receives the sale itself, not a copy, so what it changes is already on the sale
    // when it closes and its answer is not read.
    QVariantMap argumentos{{QStringLiteral("taxas"), QVariant::fromValue(venda_)},
                           {QStringLiteral("possuiParcelasPagas"), venda_->possuiParcelaPaga()}};
    QCoro::Task<std::optional<QVariant>> pagina =
        s_.dialogos->abrirRota(QStringLiteral("/pdv/pdv_taxa_servico"), std::move(argumentos));
    co_await std::move(pagina);
}

// Asks for a discount on the whole sale and applies it if it is within the allowed maximum or,
// beyond that, if an operator authorises it. Without the authorisation the previous discount
// stays.
QCoro::Task<> PdvController::descontoGlobalOptionMenu() {
    QPointer<PdvController> self(this);
    validarOrdensPagamentoPermitemAlteracao(QStringLiteral("Não é permitido alterar o desconto com ordem de pagamento pendente."));
    const std::shared_ptr<VendaStore> venda = venda_;
    // Items and fees are rounded to cents separately and then added, so the base equals the sum of
    // the two rounded totals. Items of 10.004 and fees of 5.004 give 10.00 + 5.00 = 15.00, while
    // rounding their sum, 15.008, would give 15.01.
    DescontoDto atual(DoubleExtension::toRound(venda->valorTotalLiquidoItens(), 2) +
                          DoubleExtension::toRound(venda->valorTotalTaxas(), 2),
                      venda->preco.descontoReaisTotal(), venda->descontoPercentual());
    QCoro::Task<std::optional<DescontoDto>> dialogo = s_.dialogos->desconto(atual);
    const std::optional<DescontoDto> novo = co_await std::move(dialogo);
    // The discount was worked out on this sale's total, so it is dropped if another sale has taken
    // its place meanwhile.
    if (!self || !novo || venda != venda_) co_return;
    if (verificaDescontoVenda(*novo)) {
        setDescontoGlobal(*novo);
        co_return;
    }
    QCoro::Task<std::optional<OperadorDto>> pedido = s_.dialogos->solicitarPermissao(
        QStringLiteral("Desconto máximo excedido."), QStringLiteral("Desconto máximo excedido."),
        EnumTipoAutenticacao::descontoVenda);
    const std::optional<OperadorDto> autorizado = co_await std::move(pedido);
    // The authorisation is a second wait, so the controller and the sale are checked once more
    // before the discount is applied.
    if (self && autorizado && venda == venda_) setDescontoGlobal(*novo);
}

// Outer spaces are removed, and a text made only of spaces clears the note: "  sem gelo " is
// stored as "sem gelo".
void PdvController::adicionarObservacaoVenda(const QString& texto) {
    venda_->setObservacao(texto.trimmed().isEmpty() ? QString() : texto.trimmed());
}

QCoro::Task<> PdvController::observacaoVendaOptionMenu() {
    validarCaixaAberto();
    QPointer<PdvController> self(this);
    // The dialog calls this when the operator saves, and it may do so after the controller is
    // gone; the guarded pointer then makes the call do nothing.
    const std::function<void(const QString&)> salvar = [self](const QString& texto) {
        if (self) self->adicionarObservacaoVenda(texto);
    };
    QCoro::Task<> dialogo =
        s_.dialogos->observacao(QStringLiteral("Observação da venda"), venda_->observacao(), salvar);
    co_await std::move(dialogo);
}

// Goes through abrirRotaDeVendas so that the banner is checked when the search closes.
QCoro::Task<> PdvController::buscarVendasOptionMenu() {
    QCoro::Task<std::optional<QVariant>> pagina = abrirRotaDeVendas(QStringLiteral("/pdv/buscar/"), {});
    co_await std::move(pagina);
}

QCoro::Task<> PdvController::sangriaOptionMenu() {
    QCoro::Task<> dialogo = sangriaSuprimentoDialog(SangriaSuprimentoType::Sangria);
    co_await std::move(dialogo);
}

QCoro::Task<> PdvController::suprimentoOptionMenu() {
    QCoro::Task<> dialogo = sangriaSuprimentoDialog(SangriaSuprimentoType::Suprimento);
    co_await std::move(dialogo);
}

// Shared by withdrawals and deposits, which differ only in the type passed on. The cash in the
// drawer is read first, because the dialog opens with that amount.
QCoro::Task<> PdvController::sangriaSuprimentoDialog(SangriaSuprimentoType tipo) {
    QPointer<PdvController> self(this);
    // Stays 0 when there is no register record to read.
    double valorEmCaixa = 0;
    const std::function<void()> lerCaixa = [this, &valorEmCaixa] {
        // The open-register check reads the database, so it runs under the waiting overlay
        // together with the totals.
        validarCaixaAberto();
        const std::unique_ptr<FechamentoCaixaStore> caixa = getCaixa();
        if (caixa) valorEmCaixa = caixa->valorEmCaixaDinheiro();
    };
    QCoro::Task<> leitura = s_.dialogos->carregando(QStringLiteral("Carregando totais em caixa..."), lerCaixa);
    co_await std::move(leitura);
    if (!self) co_return;
    QCoro::Task<> dialogo = s_.dialogos->sangriaSuprimento(tipo, valorEmCaixa);
    co_await std::move(dialogo);
}

QCoro::Task<> PdvController::buscarSangriaSuprimentoOptionMenu() {
    QCoro::Task<std::optional<QVariant>> pagina =
        s_.dialogos->abrirRota(QStringLiteral("/pdv/buscar/buscar_sangrias_suprimentos"), {});
    co_await std::move(pagina);
}

QCoro::Task<> PdvController::totaisEmCaixaOptionMenu() {
    QPointer<PdvController> self(this);
    QVariantMap argumentos{{QStringLiteral("read_only"), false},
                           {QStringLiteral("id_dispositivo"), BaseCentralizadaState::idDispositivo()}};
    QCoro::Task<std::optional<QVariant>> pagina =
        s_.dialogos->abrirRota(QStringLiteral("/pdv/fechamento_caixa/totais_caixa_dispositivos"), std::move(argumentos));
    co_await std::move(pagina);
    // Registers can be closed from that page, so the counter checks its own again on return.
    if (self) verificarCaixaAberto();
}

QCoro::Task<> PdvController::configuracoesNfceOptionMenu() {
    QPointer<PdvController> self(this);
    QCoro::Task<bool> autorizacao = autorizarConfiguracoesFiscais();
    if (!co_await std::move(autorizacao) || !self) co_return;
    QCoro::Task<std::optional<QVariant>> pagina = s_.dialogos->abrirRota(QStringLiteral("/nfe_config/"), {});
    co_await std::move(pagina);
    // The page's answer is not consulted: the configuration is read again after each visit, so
    // modeloNotaFiscal and the contingency work with what is stored.
    if (self) carregarNfeConfig();
}

QCoro::Task<> PdvController::menuFiscal() {
    QCoro::Task<std::optional<QVariant>> pagina = s_.dialogos->abrirRota(QStringLiteral("/paf/"), {});
    co_await std::move(pagina);
}

QCoro::Task<> PdvController::finalizarAtendimentosOptionMenu() {
    // A configuration that was not loaded counts as disabled.
    if (!configMesasComandas_ || !configMesasComandas_->habilitado)
        throw AppException(
            QStringLiteral("Para acessar esse módulo, é necessário habilitar a configuração de mesas e comandas."));
    QCoro::Task<std::optional<QVariant>> pagina = s_.dialogos->abrirRota(kRotaFinalizarComandas, {});
    co_await std::move(pagina);
}

// Lets administrators through and asks anyone else for an authorisation with the given texts. With
// no application controller or no operator signed in there is nobody to check, and the answer is
// true.
QCoro::Task<bool> PdvController::autorizarConfiguracao(QString mensagem, QString textoPermissao) {
    AppController* app = s_.appController;
    if (!app || !app->operador() || app->operador()->funcao == EnumFuncaoOperador::admin) co_return true;
    QCoro::Task<std::optional<OperadorDto>> pedido =
        s_.dialogos->solicitarPermissao(mensagem, textoPermissao, EnumTipoAutenticacao::configurarCustomizacaoPdv);
    co_return (co_await std::move(pedido)).has_value();
}

QCoro::Task<bool> PdvController::autorizarConfiguracoesFiscais() {
    // The fiscal settings hold the CSC and the numbering: like the counter's own settings,
    // anyone but an administrator opens them only with a supervisor's authorisation.
    QCoro::Task<bool> autorizacao =
        autorizarConfiguracao(QStringLiteral("É necessária permissão para alterar as configurações de nota fiscal."),
                              QStringLiteral("Permissão concedida para alterar as configurações de nota fiscal."));
    co_return co_await std::move(autorizacao);
}

QCoro::Task<> PdvController::customizacaoPDVOptionMenu() {
    QPointer<PdvController> self(this);
    QCoro::Task<bool> autorizacao =
        autorizarConfiguracao(QStringLiteral("É necessária permissão para alterar as configurações do PDV."),
                              QStringLiteral("Permissão concedida para alterar as configurações do PDV."));
    // The controller is tested after the wait even when the authorisation was given, since it may
    // have been destroyed while the dialog was open.
    if (!co_await std::move(autorizacao) || !self) co_return;
    QCoro::Task<std::optional<QVariant>> pagina = s_.dialogos->abrirRota(QStringLiteral("/pdv/customizacao_pdv"), {});
    const std::optional<QVariant> salvo = co_await std::move(pagina);
    // Unlike the fiscal settings, this page tells whether it saved: only a valid answer reloads
    // the customisation, and leaving without saving keeps the current one.
    if (self && salvo && salvo->isValid()) carregarCustomizacaoPDV();
}

// Opens the cash drawer after three conditions in order: an open register, a configured printer,
// and an administrator or someone's authorisation. The printer comes before the permission, so
// nobody is asked to authorise a command that could not be sent.
QCoro::Task<> PdvController::abrirGavetaOptionMenu() {
    QPointer<PdvController> self(this);
    validarCaixaAberto();
    const std::optional<ImpressoraConfigDto> impressora =
        a_.comprovantesCaixaService ? a_.comprovantesCaixaService->impressoraConfig() : std::nullopt;
    if (!impressora) throw PrinterNotConfiguredException();
    if (s_.appController && !s_.appController->operadorAdmin()) {
        QCoro::Task<std::optional<OperadorDto>> pedido = s_.dialogos->solicitarPermissao(
            QStringLiteral("Usuário sem permissão para abrir a gaveta."),
            QStringLiteral("Permissão concedida para abrir a gaveta de dinheiro"), EnumTipoAutenticacao::abrirGaveta);
        const std::optional<OperadorDto> autorizado = co_await std::move(pedido);
        if (!self || !autorizado) co_return;
    }
    // Only the custom drawer model sends the command typed in the settings; every other
    // model (or none) sends its preset one.
    const QString comando = impressora->gavetaModeloImpressora == EnumGavetaDinheiroImpressora::personalizado
                                ? impressora->gavetaComandoAbertura
                                : QString();
    const ImpressoraConfigDto config = *impressora;
    // The printer settings and the command are captured by value, so the job depends on neither
    // the controller nor this coroutine's variables.
    const std::function<void()> abrir = [config, comando] { ImpressaoComprovanteService::abrirGaveta(config, comando); };
    QCoro::Task<> abrindo = s_.dialogos->carregando(QStringLiteral("Abrindo gaveta..."), abrir);
    co_await std::move(abrindo);
}

// With no customer on the sale it goes straight to the search; otherwise it offers to search, open
// the record or clear. Each action checks that the sale is still the one the menu was opened for.
QCoro::Task<> PdvController::clienteOptionMenu(QPoint posicao) {
    QPointer<PdvController> self(this);
    validarCaixaAberto();
    const std::shared_ptr<VendaStore> venda = venda_;
    if (!venda->cliente()) {
        QCoro::Task<> selecao = selecionarCliente();
        co_await std::move(selecao);
        co_return;
    }
    // The actions run parallel to the menu's entries, because positions shift: "Limpar" is
    // position 1 on a delivery, which has no "Abrir cadastro", and position 2 elsewhere. Mapping
    // the position through acoes keeps the switch right in both cases.
    enum { buscar, abrirCadastro, limpar };
    QList<int> acoes{buscar};
    QList<IPdvDialogos::EntradaMenuPdv> entradas{{QStringLiteral("Buscar")}};
    if (!isDelivery()) {
        acoes << abrirCadastro;
        // A customer without an id has no record to open, so the entry's flag is false for it.
        entradas << IPdvDialogos::EntradaMenuPdv{QStringLiteral("Abrir cadastro"), !venda->cliente()->idCliente.isEmpty()};
    }
    acoes << limpar;
    entradas << IPdvDialogos::EntradaMenuPdv{QStringLiteral("Limpar"), true, true};
    QCoro::Task<std::optional<int>> menu = s_.dialogos->menu(posicao, std::move(entradas));
    const std::optional<int> escolha = co_await std::move(menu);
    if (!self || !escolha || *escolha < 0 || *escolha >= acoes.size() || venda != venda_) co_return;
    switch (acoes.at(*escolha)) {
    case buscar: {
        QCoro::Task<> selecao = selecionarCliente();
        co_await std::move(selecao);
        break;
    }
    case abrirCadastro: {
        // The id and the chosen address are copied before the page opens; they have to survive any
        // change to the sale's customer while it is open.
        const QString idCliente = venda->cliente()->idCliente;
        const QString idEndereco = venda->cliente()->idEnderecoSelecionado();
        const auto lerCadastro = [this, &idCliente] {
            return a_.clienteService ? a_.clienteService->getById(idCliente) : std::optional<ClienteDto>();
        };
        QVariantMap argumentos;
        // A record that cannot be read leaves the argument out, and the page opens without a
        // customer.
        if (const std::optional<ClienteDto> cadastrado = lerCadastro())
            argumentos.insert(QStringLiteral("cliente"), QVariant::fromValue(*cadastrado));
        QCoro::Task<std::optional<QVariant>> cadastro =
            s_.dialogos->abrirRota(QStringLiteral("/cliente/atualizar"), std::move(argumentos));
        co_await std::move(cadastro);
        if (!self || venda != venda_) co_return;
        // The form may have changed or deleted the record: the sale follows what is stored now,
        // keeping the address it had chosen.
        const std::optional<ClienteDto> atual = lerCadastro();
        // If the record no longer exists, the sale gets a new customer object that keeps nothing
        // of the old one, neither the id nor the address.
        venda->setCliente(atual ? VendaClienteStoreFactory::fromClienteDto(*atual, idEndereco)
                                : std::make_shared<VendaClienteStore>(QString(), QString(), QString(), QString(),
                                                                      QLatin1String(""), QString(), nullptr, QString(),
                                                                      QString()));
        break;
    }
    case limpar:
        // The receivables on the sale were picked for this customer, as recebimentosOptionMenu
        // asks for one first, so they go before the customer does.
        if (!venda->recebimentos().isEmpty()) venda->setRecebimentos({});
        venda->setCliente(nullptr);
        // The number of sales belongs to the customer just removed.
        setQtdVendasCliente(std::nullopt);
        break;
    }
}

// Sets or clears the location of a table sale. The small menu appears only when there is a
// location to clear; otherwise the choice of table opens at once.
QCoro::Task<> PdvController::localizacaoComandaMenu(QPoint posicao) {
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaAtendimentoStore> atendimento = venda_->atendimento();
    if (atendimento && !atendimento->localizacao().isEmpty()) {
        QList<IPdvDialogos::EntradaMenuPdv> entradas{{QStringLiteral("Buscar")}, {QStringLiteral("Limpar"), true, true}};
        QCoro::Task<std::optional<int>> menu = s_.dialogos->menu(posicao, std::move(entradas));
        const std::optional<int> escolha = co_await std::move(menu);
        // Position 1 clears and ends here, while position 0, "Buscar", falls through to the choice
        // of table below.
        if (!self || !escolha) co_return;
        if (*escolha == 1) {
            atendimento->setLocalizacao(QString());
            co_return;
        }
    }
    QCoro::Task<std::optional<IPdvDialogos::MesaEscolhida>> pagina = s_.dialogos->localizacaoComanda();
    const std::optional<IPdvDialogos::MesaEscolhida> mesa = co_await std::move(pagina);
    // A page closed without a table, or a choice without a number, keeps the current location.
    if (!self || !mesa || !mesa->numero || !atendimento) co_return;
    // The location is a text, so table 12 is stored as "12".
    atendimento->setLocalizacao(QString::number(*mesa->numero));
}

// Makes sure there is a customer before a page that depends on one, opening the search only when
// the sale has none. True also promises that the controller still exists and the sale is the same,
// and callers rely on that when they go on using their members. Leaving the search without a
// choice gives false.
QCoro::Task<bool> PdvController::clienteDaVendaOuEscolhido() {
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaStore> venda = venda_;
    if (!venda->cliente()) {
        QCoro::Task<> selecao = selecionarCliente();
        co_await std::move(selecao);
    }
    co_return self && venda == venda_ && venda->cliente();
}

// Lets the operator pick one of the customer's earlier orders and fills the current sale from it.
// Answers true only when an order was actually copied.
QCoro::Task<bool> PdvController::ultimasNegociacoesOptionMenu() {
    QPointer<PdvController> self(this);
    validarCaixaAberto();
    const std::shared_ptr<VendaStore> venda = venda_;
    QCoro::Task<bool> cliente = clienteDaVendaOuEscolhido();
    const bool temCliente = co_await std::move(cliente);
    if (!temCliente) co_return false;
    // The customer's id as a text, empty (never null) for a customer not in the registry, and
    // this controller, whose setting and products the copy of an order uses.
    QVariantMap argumentos{{QStringLiteral("idCliente"), venda->cliente()->idCliente.isNull() ? QString(QLatin1String(""))
                                                                                            : venda->cliente()->idCliente},
                           {QStringLiteral("controller"), QVariant::fromValue(this)}};
    QCoro::Task<std::optional<QVariant>> pagina =
        abrirRotaDeVendas(QStringLiteral("/pdv/buscar/pedidos_cliente"), std::move(argumentos));
    const std::optional<QVariant> escolhido = co_await std::move(pagina);
    // The answer travels as a QVariant of any type, so its type is checked exactly before the
    // value is taken; leaving the page without choosing ends here too.
    if (!self || !escolhido || escolhido->metaType() != QMetaType::fromType<std::shared_ptr<VendaStore>>()) co_return false;
    const std::shared_ptr<VendaStore> pedido = escolhido->value<std::shared_ptr<VendaStore>>();
    if (!pedido || venda != venda_) co_return false;
    // Checked after the page closes, immediately before the sale is filled, since what allows a
    // change may be different from when the page was opened.
    validarAlteracaoVenda();
    preencherComPedidoCliente(*pedido);
    co_return true;
}

// Moves items of a saved table sale to another one. The transfer dialog works on a copy of the
// sale, so the counter's own is replaced afterwards by reading the database.
QCoro::Task<> PdvController::transferirProdutosOptionMenu() {
    QPointer<PdvController> self(this);
    validarAlteracaoVenda();
    const std::shared_ptr<VendaStore> venda = venda_;
    if (!vendaSalvaOperacoes(*venda))
        throw AppException(QStringLiteral("Para transferir produtos, o atendimento deve estar salvo."));
    // The refusal is noted in the catch and acted on after it, because a co_await is not allowed
    // inside the handler.
    bool semPermissao = false;
    try {
        if (s_.appController) PermissoesOperadorUtils::verificaOperadorPodeTransferirItensNoAtendimento(*s_.appController);
    } catch (const OperadorNaoPodeTransferirItensNoAtendimentoException&) {
        semPermissao = true;
    }
    if (semPermissao) {
        QCoro::Task<std::optional<OperadorDto>> pedido = s_.dialogos->solicitarPermissao(
            QStringLiteral("Usuário sem permissão para realizar a transferência de produtos entre mesas."),
            QStringLiteral("Permissão concedida para transferir produtos da venda Nº ") + venda->codigoVendaDisplay(),
            EnumTipoAutenticacao::transferenciaDeItensNoAtendimento);
        const std::optional<OperadorDto> autorizado = co_await std::move(pedido);
        if (!self || !autorizado) co_return;
    }
    QCoro::Task<bool> dialogo = s_.dialogos->transferirProdutos(venda->toDto());
    const bool movidos = co_await std::move(dialogo);
    if (!self || !movidos) co_return;
    // What is left on this sale is known only from its stored record; the items on the screen are
    // still those from before the transfer.
    const std::optional<VendaDto> lida = a_.vendaService ? a_.vendaService->getById(venda->base().id) : std::nullopt;
    if (!lida) {
        // Every item went to the other table: this sale is no more.
        QCoro::Task<bool> saida = sairCaixaOptionMenu(false);
        co_await std::move(saida);
        co_return;
    }
    // Replaces the sale on the counter, leaving only the items that remained.
    setVenda(VendaStoreFactory::fromDto(lida));
}

QCoro::Task<bool> PdvController::recebimentosOptionMenu() {
    QPointer<PdvController> self(this);
    // The register is read from the database: a press waiting behind it shows the overlay at once.
    const std::function<void()> verificarCaixa = [this] { validarCaixaAberto(); };
    QCoro::Task<> verificacao = s_.dialogos->carregando(QStringLiteral("Buscando recebimentos..."), verificarCaixa);
    co_await std::move(verificacao);
    if (!self) co_return false;
    // Refused before the customer is asked for, so that nobody goes through a search that leads
    // nowhere.
    if (isDelivery()) throw AppException(QStringLiteral("Módulo inacessível quando a Negociação for um Delivery."));
    const std::shared_ptr<VendaStore> venda = venda_;
    QCoro::Task<bool> cliente = clienteDaVendaOuEscolhido();
    const bool temCliente = co_await std::move(cliente);
    if (!temCliente) co_return false;
    // The page gets a copy of the sale; the chosen receivables come back as its answer and are put
    // on the sale only below.
    QVariantMap argumentos{{QStringLiteral("venda"), QVariant::fromValue(venda->toDto())}};
    QCoro::Task<std::optional<QVariant>> pagina =
        s_.dialogos->abrirRota(QStringLiteral("/recebimento_pagamento/"), std::move(argumentos));
    const std::optional<QVariant> escolhidos = co_await std::move(pagina);
    // Leaving the page without an answer keeps the receivables chosen before, because the list is
    // replaced only by an answer of the expected type.
    if (!self || !escolhidos || escolhidos->metaType() != QMetaType::fromType<RecebimentoPagamentoStores>()) co_return false;
    venda->setRecebimentos(escolhidos->value<RecebimentoPagamentoStores>());
    co_return true;
}

// Edits the returned items of the sale in a page that needs an open register and is not available
// to deliveries.
QCoro::Task<> PdvController::devolucaoOptionMenu() {
    QPointer<PdvController> self(this);
    validarCaixaAberto();
    if (isDelivery()) throw AppException(QStringLiteral("Módulo inacessível quando a Negociação for um Delivery."));
    const std::shared_ptr<VendaStore> venda = venda_;
    // The page edits copies: leaving it without saving keeps the sale's own.
    VendaItemDevolvidoStores copias;
    for (const auto& item : venda->itensDevolvidos()) copias << item->clone();
    // The page reads this counter's products and sale, never a new counter's.
    QVariantMap argumentos{{QStringLiteral("itens"), QVariant::fromValue(copias)},
                           {QStringLiteral("controller"), QVariant::fromValue(this)}};
    QCoro::Task<std::optional<QVariant>> pagina = s_.dialogos->abrirRota(QStringLiteral("/pdv/pdv_devolucao"), std::move(argumentos));
    const std::optional<QVariant> devolvidos = co_await std::move(pagina);
    // Only an answer of the expected type is applied; leaving the page ends here with the sale's
    // items untouched.
    if (!self || !devolvidos || devolvidos->metaType() != QMetaType::fromType<VendaItemDevolvidoStores>()) co_return;
    // The answer replaces the whole list rather than adding to it: three returned items before and
    // two in the answer leave two.
    venda->setItensDevolvidos(devolvidos->value<VendaItemDevolvidoStores>());
}

QCoro::Task<> PdvController::cpfCnpjNotaOptionMenu() {
    validarCaixaAberto();
    QCoro::Task<> dialogo = s_.dialogos->informarCpfCnpjNota(this);
    co_await std::move(dialogo);
}

QCoro::Task<> PdvController::numeroAtendimentoOptionMenu() {
    validarCaixaAberto();
    QPointer<PdvController> self(this);
    // The page saves through this callback and not through its answer, so a save that fails can be
    // reported while the page is still open. It does nothing once the controller is gone.
    const std::function<void(const ConfigComprovantesDto&, bool)> aoSalvar = [self](const ConfigComprovantesDto& config,
                                                                                     bool gravarProximoNumero) {
        if (self) self->salvarConfigNumeroAtendimento(config, gravarProximoNumero);
    };
    QVariantMap argumentos{{QStringLiteral("onSaved"), QVariant::fromValue(aoSalvar)}};
    QCoro::Task<std::optional<QVariant>> pagina = s_.dialogos->abrirRota(
        QStringLiteral("/configuracoes/config_comprovantes/config_numero_atendimento"), std::move(argumentos));
    co_await std::move(pagina);
}

void PdvController::salvarConfigNumeroAtendimento(const ConfigComprovantesDto& config, bool gravarProximoNumero) {
    if (!a_.configComprovantesService) throw AppException(QStringLiteral("Não foi possível salvar as configurações."));
    // The counter keeps what the service returns, not what the page sent, so anything settled
    // while saving is included.
    configComprovantes_ = a_.configComprovantesService->salvar(config, gravarProximoNumero);
    notify();
    // Closes the page only after the save; an exception above leaves it open with what was typed.
    s_.dialogos->fecharPagina();
}

// Shares the non-fiscal receipt of the last finished sale or, with an empty banner, of the sale on
// the counter. A banner sale found deleted stops the operation with a message.
QCoro::Task<std::optional<SharePluginResponse>> PdvController::compartilharVendaNaoFiscal() {
    // The records are read here; the files are built and shared on a worker, the share
    // dialog coming back to this thread, so the screen never waits on them.
    if (!a_.vendaService) throw AppException(QStringLiteral("Não há comprovantes para serem compartilhados."));
    QPointer<PdvController> self(this);
    QCoro::Task<> conferencia = descartarUltimaVendaExcluida(kRecusaCompartilhar);
    co_await std::move(conferencia);
    if (!self) co_return std::nullopt;
    const std::shared_ptr<VendaStore> ultima = ultimaVendaStore_.venda();
    // Copied here because the worker must not read a sale that the screen can still change.
    const VendaDto venda = ultima ? ultima->toDto() : venda_->toDto();
    // Empty when the counter's own sale is shared, and then no accounts are looked up for it.
    const QString idUltima = ultima ? ultima->base().id : QString();
    std::optional<SharePluginResponse> resposta;
    // The services are captured by value, while the sale, the id and the answer are references
    // into this coroutine's frame, which stays suspended until the worker finishes. Nothing in the
    // job touches the controller, so it can end after the controller is gone.
    std::function<void()> compartilhamento = [&, servico = a_.vendaService, empresas = s_.dadosEmpresaService,
                                              contasService = a_.contaPagarReceberService] {
        const std::optional<DadosEmpresaDto> empresa = empresas->get();
        if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
        QList<ContaPagarReceberDto> contas;
        if (!idUltima.isEmpty() && contasService) contas = contasService->get(QString(), idUltima);
        resposta = servico->compartilharVendaNaoFiscal(*empresa, contas, venda);
    };
    AsyncResult<std::exception_ptr> fim = OffUiThread::outcomeOf(std::move(compartilhamento));
    const std::exception_ptr falha = co_await std::move(fim);
    // Exceptions thrown on the worker, such as the missing company data, are raised again here for
    // the caller.
    if (falha) std::rethrow_exception(falha);
    co_return resposta;
}

// Shares the last finished sale through the service's NFC-e operation. Unlike
// compartilharVendaNaoFiscal, it never falls back to the sale on the counter, so an empty banner
// is an error.
QCoro::Task<std::optional<SharePluginResponse>> PdvController::compartilharNFCe() {
    QPointer<PdvController> self(this);
    QCoro::Task<> conferencia = descartarUltimaVendaExcluida(kRecusaCompartilhar);
    co_await std::move(conferencia);
    if (!self) co_return std::nullopt;
    const std::shared_ptr<VendaStore> ultima = ultimaVendaStore_.venda();
    // Tested after the deletion check, which may have just emptied the banner, or returned at once
    // because there was no sale in it.
    if (!ultima || !a_.vendaService) throw AppException(QStringLiteral("Nenhuma venda finalizada para compartilhar."));
    const VendaDto venda = ultima->toDto();
    // The accounts come from the banner's own record of the finished sale, without the database
    // lookup that the non-fiscal path makes.
    const QList<ContaPagarReceberDto> contas = ultimaVendaStore_.contasPagarReceber;
    std::optional<SharePluginResponse> resposta;
    // As in the non-fiscal sharing, the job writes its answer into this suspended frame and holds
    // the services itself.
    std::function<void()> compartilhamento = [&, servico = a_.vendaService, empresas = s_.dadosEmpresaService] {
        const std::optional<DadosEmpresaDto> empresa = empresas->get();
        if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
        resposta = servico->compartilharNFCeOuRecebimento(venda, *empresa, contas);
    };
    AsyncResult<std::exception_ptr> fim = OffUiThread::outcomeOf(std::move(compartilhamento));
    const std::exception_ptr falha = co_await std::move(fim);
    if (falha) std::rethrow_exception(falha);
    co_return resposta;
}
