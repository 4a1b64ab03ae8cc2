// Finishing a sale at the counter: the checks before it, the charges it needs, and the one
// progress dialog that saves it, issues its fiscal document and prints its receipts.
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/administrativo/nfe_config/utils/nfe_config_helper.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/coleta_dados.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace pdv_controller_finalizacao {

// The limit itself is accepted: the check uses a strict comparison, so change of exactly
// 300,000.00 goes through and 300,000.01 throws.
constexpr double kTrocoMaximoFinalizacao = 300000;
// This threshold is inclusive, unlike the maximum above: change of 200.00 asks for confirmation,
// while 199.99 goes on without a question.
constexpr double kTrocoParaConfirmar = 200;
const QString kNegociacao = QStringLiteral("negociação");

QString siglaEstadoEmpresa(const std::optional<DadosEmpresaDto>& empresa) {
    // A missing company or city gives an empty string, which matches no state, so a sale made only
    // of debt receipts then issues no document.
    if (!empresa || !empresa->endereco.cidade) return QString();
    return empresa->endereco.cidade->siglaEstado;
}

// The usage report of a finished sale; it never holds the counter up nor fails it.
void relatarVendaFinalizada(const VendaDto& venda, bool produtosEmGrid) {
    nlohmann::ordered_json detalhe = ColetaDados::detalhesPadrao();
    detalhe["valorTotal"] = venda.valorTotal;
    detalhe["tipoVenda"] = venda.tipoVenda ? EnumTipoVendaHelper::descricao(*venda.tipoVenda).toStdString() : std::string();
    detalhe["finalizada"] = venda.dataHoraFinalizada.isValid();
    detalhe["idVenda"] = (venda.base ? venda.base->id : QString()).toStdString();
    detalhe["modoVisualizacao"] = produtosEmGrid ? "Grid" : "Lista";
    nlohmann::ordered_json formas = nlohmann::ordered_json::array();
    // A payment with no form set is still listed, with a JSON null as its form, so the array keeps
    // one entry per payment of the sale.
    for (const VendaFormaPagamentoDto& pagamento : venda.pagamento.formasPagamento())
        formas.push_back({{"formaPagamento", pagamento.formaPagamento
                                                 ? nlohmann::ordered_json(EnumFormaPagamentoExtension::descricao(
                                                                              *pagamento.formaPagamento)
                                                                              .toStdString())
                                                 : nlohmann::ordered_json()}});
    // With no payments the key is left out altogether rather than sent as an empty array.
    if (!formas.empty()) detalhe["formasPagamento"] = formas;
    detalhe["totalOperacoes"] = {{"venda", venda.valorTotalLiquido},
                                 {"recebimento", venda.valorTotalLiquidoRecebimentos},
                                 {"devolucao", venda.valorTotalLiquidoDevolucoes}};
    try {
        // By the time this is called the sale is already stored, so a std::exception thrown while
        // sending is logged and dropped, and the caller still reports success.
        ColetaDados::evento(QStringLiteral("Venda"), detalhe);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

// A return typed in at a unit price other than its product's, as the counter sells it now (a
// product the counter no longer offers has no price to match). A voucher's return is credited
// at what its own sale charged, and needs nobody.
bool devolucaoForaDoPreco(const VendaStore& venda, const QList<ProdutoPdv>& produtos) {
    // The first line that fails the price test settles the answer, since one authorisation covers
    // the whole sale.
    for (const std::shared_ptr<VendaItemDevolvidoStore>& item : venda.itensDevolvidos()) {
        if (item->temCupom()) continue;
        const auto produto = std::find_if(produtos.cbegin(), produtos.cend(),
                                          [&item](const ProdutoPdv& p) { return p && p->id == item->idProduto; });
        // Prices are compared as whole cents, because two doubles that both show 19.90 may differ
        // in their last bits. A product missing from the counter's list counts as out of price, so
        // its return also needs permission.
        if (produto == produtos.cend() ||
            DoubleExtension::toCents(item->precoVenda()) != DoubleExtension::toCents((*produto)->precoVenda))
            return true;
    }
    return false;
}

// A payment this run added: it has its id but was never stored.
bool pagamentoNovo(const VendaFormaPagamentoStore& pagamento) {
    // The creation time is what tells the two cases apart: a payment loaded from a stored sale
    // carries one, while a payment added at the counter has an id and an invalid time.
    return !pagamento.base().id.isEmpty() && !pagamento.base().dataHoraCriado.isValid();
}

}  // namespace pdv_controller_finalizacao

// What one run of the progress dialog shares between its steps and what follows them.
struct PdvController::ContextoFinalizacao {
    // The sale store as it stood when the dialog was built, and its record then.
    std::shared_ptr<VendaStore> vendaFinalizacao;
    // Kept unchanged through the run. The order print and the cancellation slip read it, because
    // they need the sale as the operator left it, with its print marks, and not as it came back
    // from saving.
    VendaDto registroInicial;
    // The record being saved; the saved one after the save step.
    VendaDto registro;
    // Records of the other sales listed in the store's vendasFinalizadas, converted before the
    // dialog opens so that the save step does not touch those stores from its own thread.
    QList<VendaDto> vendasFinalizadas;
    bool finalizar = true;
    EnumModelo modelo = EnumModelo::NFCe;
    bool emitirNotaFiscal = false;
    bool temComprovantes = false;
    bool temPedido = false;
    // This flag and the three below are set as the last act of their step. A step that throws or
    // is skipped leaves its flag false, and the code after the dialog reads that as work not done.
    bool salvo = false;
    bool notaEmitida = false;
    bool comprovantesImpressos = false;
    bool pedidoImpresso = false;
};

void PdvController::recarregarConfigComprovantes() {
    // Without the service the settings already held are kept; with the service but no stored
    // settings, defaults replace them.
    if (a_.configComprovantesService) configComprovantes_ = a_.configComprovantesService->get().value_or(ConfigComprovantesDto());
}

QCoro::Task<bool> PdvController::finalizarVenda(bool finalizar, QWidget* context) {
    using namespace pdv_controller_finalizacao;
    // The counter can be closed while any dialog below is awaited. The guarded pointer turns null
    // then, which is why self is tested after an await before members are used again.
    QPointer<PdvController> self(this);
    QPointer<QWidget> contexto(context);
    // Holds this sale's store for the whole run. The save step gives the counter a new store, so
    // venda_ may point elsewhere by the end, while the clean-up below must reach the store the run
    // began with.
    const std::shared_ptr<VendaStore> venda = venda_;
    QCoro::Task<> atendentes = adicionarOperadorNosItens();
    co_await std::move(atendentes);
    if (!self) co_return false;
    // A delivery never needs the register; a table or tab only once it is paid there.
    if (!isDelivery() && (!isAtendimento() || venda->temPagamento())) validarCaixaAberto();
    // Checked whether the sale is being finished or just saved, and before any dialog or charge,
    // so a mistyped amount stops here with nothing changed.
    if (venda->valorTroco() > kTrocoMaximoFinalizacao)
        throw AppException(QStringLiteral("Não é possível finalizar a venda com troco maior que R$ 300.000,00."));
    if (!a_.vendaService) throw AppException(QStringLiteral("Não foi possível salvar a venda."));
    // Returns worth more than the goods pay money out of the drawer, and a return at a price of
    // the operator's own credits what he chose: either is the same right as cancelling a sale,
    // and refused the sale stays open.
    if (finalizar && (venda->valorTotal() < 0 || devolucaoForaDoPreco(*venda, produtos_))) {
        QCoro::Task<bool> permissao = autorizarCancelamentoOperacoes(
            QStringLiteral("Usuário sem permissão para efetuar a devolução."),
            QStringLiteral("Permissão concedida para finalizar a devolução de ") +
                DoubleExtension::money(venda->valorTotalLiquidoDevolucoes()) + QStringLiteral("."));
        const bool autorizado = co_await std::move(permissao);
        if (!self || !autorizado) co_return false;
    }
    bool concluida = false;
    std::exception_ptr falha;
    // The exception is held instead of handled here, so that a refusal, which returns false, and a
    // failure, which throws, share the clean-up below. It is rethrown afterwards, so the caller
    // still sees the failure.
    try {
        QCoro::Task<bool> execucao = executarFinalizacao(finalizar, contexto);
        concluida = co_await std::move(execucao);
    } catch (...) {
        falha = std::current_exception();
    }
    // A sale that was not saved never keeps a finalisation time.
    if (!concluida) {
        // The counter stays on this sale: what was typed for the next one is not its input.
        if (self) self->teclasRetidas_->descartar();
        // Done even if the controller is gone, since the local pointer keeps the store alive. The
        // time may have been set before a question that was then refused, and left there it would
        // mark an unfinished sale as finished.
        venda->setDataHoraFinalizada(QDateTime());
        if (self) self->recarregarConfigComprovantes();
    }
    if (falha) std::rethrow_exception(falha);
    co_return concluida;
}

QCoro::Task<bool> PdvController::executarFinalizacao(bool finalizar, QPointer<QWidget> contexto) {
    using namespace pdv_controller_finalizacao;
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaStore> venda = venda_;
    IPdvPagamentoDialogos& dialogos = *s_.pagamentoDialogos;

    // Consumption limit of a table or tab changed since it was loaded.
    if (a_.configMesasComandasService) {
        // Read from the service again instead of from a copy held by the counter, so a limit
        // changed while the table was open applies to this run.
        const std::optional<ConfigMesasComandasDto> config = a_.configMesasComandasService->get();
        if (config && config->limiteConsumo.limiteConsumoHabilitado) {
            const double limite = config->limiteConsumo.limiteConsumoValor;
            // Rounding to two places keeps floating-point noise from counting as excess: a
            // remainder of 100.0000001 against a limit of 100 must not ask.
            const double restante = DoubleExtension::toRound(venda->valorRestante(), 2);
            // The excess must be strict, and an unchanged sale is not asked about again. With a
            // limit of 100.00 and 130.50 still to pay, the text reports 30.50 as the excess.
            if (restante > limite && venda->alterada() && isAtendimento()) {
                const QString texto = QStringLiteral("O limite de consumo excedeu ") +
                                      DoubleExtension::money(restante - limite) +
                                      QStringLiteral(" neste atendimento.\n\nLimite: ") + DoubleExtension::money(limite) +
                                      QStringLiteral("\nValor do atendimento: ") + DoubleExtension::money(restante);
                QCoro::Task<bool> pergunta = dialogos.confirmarFinalizacao(QStringLiteral("Limite excedido"), texto,
                                                                           QStringLiteral("PERMITIR"), QStringLiteral("VOLTAR"));
                const bool consumoPermitido = co_await std::move(pergunta);
                if (!consumoPermitido || !self) co_return false;
                // Accepting the warning is enough for an administrator. Anyone else, or a counter
                // with no app controller to say who is logged in, also needs an authorised
                // operator.
                if (!s_.appController || !s_.appController->operadorAdmin()) {
                    const std::shared_ptr<VendaAtendimentoStore>& atendimento = venda->atendimento();
                    const QString assunto = atendimento && atendimento->avulso()
                                                ? QStringLiteral("do atendimento ") + atendimento->identificador()
                                                : QStringLiteral("da ") + venda->tituloVendaDisplay().toLower();
                    QCoro::Task<std::optional<OperadorDto>> autorizacao = s_.dialogos->solicitarPermissao(
                        QStringLiteral("Usuário sem permissão para autorizar o consumo."),
                        QStringLiteral("Permissão concedida para alterar o limite de consumo ") + assunto + QStringLiteral("."),
                        EnumTipoAutenticacao::limiteConsumo);
                    const std::optional<OperadorDto> autorizado = co_await std::move(autorizacao);
                    if (!autorizado || !self) co_return false;
                }
            }
        }
    }

    // Customer-credit payments need a registered customer.
    if (venda->temPagamentoEmCrediario()) {
        const auto semCliente = [] {
            return AppException(QStringLiteral("O cliente deve ser informado para ") + QStringLiteral("negociações") +
                                QStringLiteral(" com a forma de pagamento \"Crediário\"."));
        };
        const std::shared_ptr<VendaClienteStore> anterior = venda->cliente();
        // The address is remembered before any selection, because choosing or registering a
        // customer replaces the one on the sale. With no earlier customer it stays null and
        // nothing is put back.
        const std::shared_ptr<EnderecoStore> endereco = anterior ? anterior->endereco() : nullptr;
        if (!anterior) {
            QCoro::Task<> selecao = selecionarCliente();
            co_await std::move(selecao);
            if (!self) co_return false;
        }
        // Leaving the selection without choosing ends here with an error, before any charge is
        // made.
        if (!venda->cliente()) throw semCliente();
        // An empty id marks a customer whose data was just typed on the sale. The dialog then
        // decides the route: true searches for a registered customer, false registers the typed
        // one.
        if (venda->cliente()->idCliente.isEmpty()) {
            QCoro::Task<bool> dialogo = s_.dialogos->clienteNaoCadastrado(venda->cliente());
            const bool buscar = co_await std::move(dialogo);
            if (!self) co_return false;
            if (buscar) {
                QCoro::Task<> selecao = selecionarCliente();
                co_await std::move(selecao);
                if (!self) co_return false;
                // Still typed only: the account needs a registered customer to be charged to.
                if (!venda->cliente() || venda->cliente()->idCliente.isEmpty()) throw semCliente();
            } else {
                QCoro::Task<> cadastro = cadastrarClienteDaVenda();
                co_await std::move(cadastro);
                if (!self) co_return false;
            }
            const std::shared_ptr<VendaClienteStore>& cliente = venda->cliente();
            // Puts the address typed earlier onto the newly chosen or registered customer, keeping
            // that customer's own selected address id, so a delivery address is not lost by the
            // switch.
            if (endereco && cliente) cliente->setEndereco(endereco, cliente->idEnderecoSelecionado());
        }
    }

    // The table or tab location is asked for when the sale is stored to be continued; a sale being
    // finished skips it.
    if (!finalizar) {
        QCoro::Task<> mesa = solicitarLocalizacaoComanda();
        co_await std::move(mesa);
        if (!self) co_return false;
    }

    // Set only when the payments cover the total: 80.00 paid on 80.00 sets it, while 50.00 leaves
    // it unset even though finishing was requested. It must come before the toDto calls below,
    // which copy it into the record. If a later question is refused, finalizarVenda clears it.
    if (finalizar && venda->valorPago() >= venda->valorTotal()) venda->setDataHoraFinalizada(Clock::current().now());

    if (venda->temTroco() && venda->valorTroco() >= kTrocoParaConfirmar) {
        QCoro::Task<bool> troco = showDialogConfirmarTroco();
        const bool trocoConfirmado = co_await std::move(troco);
        if (!trocoConfirmado || !self) co_return false;
    }

    // The fiscal questions, each asked while the sale still calls for a document.
    const auto perguntarNota = [self, venda, finalizar] {
        return self && !venda->itensNaoCancelados().isEmpty() && self->notaFiscalHabilitada() && finalizar &&
               !self->isDelivery();
    };
    if (perguntarNota() && !isAutoatendimento()) {
        QCoro::Task<bool> documento = informarCnpjCpfNotaAntesDeFinalizar();
        const bool documentoInformado = co_await std::move(documento);
        if (!documentoInformado || !self) co_return false;
        // Asks for a document number on the note only if the counter is set to ask, no customer is
        // on the sale and none was typed. The condition is evaluated again because the dialog just
        // above may have filled one in.
        if (perguntarNota() && solicitarCpf_ && !venda->cliente() && venda->cpfCnpjNotaFiscal().trimmed().isEmpty()) {
            QCoro::Task<bool> nota = dialogos.informarCpfCnpjNota(this, QStringLiteral("CONTINUAR"), QStringLiteral("VOLTAR"));
            const bool notaInformada = co_await std::move(nota);
            if (!notaInformada || !self) co_return false;
        }
    }
    if (perguntarNota() && s_.appController && s_.appController->modoHomologacao()) {
        QCoro::Task<bool> homologacao = showDialogConfirmarModoHomologacao();
        const bool homologacaoConfirmada = co_await std::move(homologacao);
        if (!homologacaoConfirmada || !self) co_return false;
    }
    if (perguntarNota() && dadosEmpresa_ &&
        dadosEmpresa_->deveMostrarDialogProducao(s_.appController && s_.appController->modoHomologacao())) {
        QCoro::Task<bool> producao = showDialogConfirmarModoProducao();
        const bool producaoConfirmada = co_await std::move(producao);
        if (!producaoConfirmada || !self) co_return false;
    }

    // Who, where and what number.
    if (!venda->codigoDispositivo()) venda->setCodigoDispositivo(static_cast<int>(BaseCentralizadaState::codigoDispositivo()));
    venda->setIdDispositivo(idDispositivo());
    const std::optional<OperadorDto> operador = s_.appController ? s_.appController->operador() : std::nullopt;
    venda->idOperador = operador && operador->base ? operador->base->id : QString();
    // A number is taken only for a sale that was never stored and has none yet, so storing the
    // same table again does not use up another. The settings are reloaded after the run, which
    // refreshes the next number.
    if (!venda->dataHoraCriado().isValid() && !venda->numeroAtendimento() && configComprovantes_.habilitadoNumeroAtendimento)
        venda->setNumeroAtendimento(configComprovantes_.proximoNumeroAtendimento);
    if (venda->pagamento()) {
        // Payments already stored keep the device that took them; the unsaved ones get this
        // device's id.
        for (const std::shared_ptr<VendaFormaPagamentoStore>& pagamento : venda->pagamento()->formasPagamentos())
            if (!pagamento->pagamentoSalvo()) pagamento->idDispositivo = idDispositivo();
    }
    // Has to run before the records are built below, so that they carry the amounts it works out.
    venda->calcularValorFormasPagamentoOperacao();

    // Comes before the document is settled below, so that a customer chosen here supplies the CPF
    // or CNPJ used there.
    if (nfeConfig_ && nfeConfig_->nfcHabilitada.value_or(false) && !venda->cliente() &&
        valorTotalVendaUltrapassaPermitidoSemDestinatariaNotaSefaz() && !isAutoatendimento()) {
        const QString texto = QStringLiteral("O valor total da ") + kNegociacao +
                              QStringLiteral(" ultrapassa o valor permitido pelo Sefaz para emitir NFC-e sem cliente.\n"
                                             "Por favor, selecione um cliente.");
        QCoro::Task<bool> pergunta = dialogos.confirmarFinalizacao(QStringLiteral("Selecionar Cliente"), texto,
                                                                   QStringLiteral("SELECIONAR CLIENTE"), QStringLiteral("CANCELAR"));
        const bool querCliente = co_await std::move(pergunta);
        if (!querCliente || !self) co_return false;
        QCoro::Task<> selecao = selecionarCliente();
        co_await std::move(selecao);
        if (!self) co_return false;
    }

    // The document the sale issues is settled before the charges, which change neither its
    // customer nor its lines.
    const VendaDto antes = venda->toDto();
    // The number typed for the note wins, then the customer's CPF, then the customer's CNPJ. If
    // all are empty, no number is passed to the rule that picks the model.
    QString documento = antes.cpfCnpjNotaFiscal;
    if (documento.isEmpty() && antes.cliente)
        documento = !antes.cliente->cpfCliente.isEmpty() ? antes.cliente->cpfCliente : antes.cliente->cnpjCliente;
    const EnumModelo modelo = EnumModeloHelper::getModeloByRegra(
        documento.isEmpty() ? std::nullopt : std::optional<QString>(documento), nfeConfig_);

    bool emitir = notaFiscalHabilitada() && !isDelivery() && finalizar;
    // Cancelled lines do not count as goods, but fees do: a sale with fees alone still issues its
    // document. With neither, 150.00 of debt receipts issues an NFC-e for a company in RS and
    // nothing for one in another state.
    if (emitir && venda->itensNaoCancelados().isEmpty() && !(venda->valorTotalTaxas() > 0)) {
        // Only receipts of the customer's debts: an NFC-e in Rio Grande do Sul alone.
        emitir = venda->valorTotalLiquidoRecebimentos() > 0 && siglaEstadoEmpresa(dadosEmpresa_) == QStringLiteral("RS") &&
                 modelo == EnumModelo::NFCe;
    }

    // Refused before a card is charged or the sale takes stock or cash: its document could not
    // be issued.
    if (emitir) DadosEmpresaDto::validarParaNotaFiscal(dadosEmpresa_);

    // Card payments first, then PIX, each still without its transaction.
    const auto semTransacao = [venda](bool cartao) {
        // The list is built again for each kind of payment, so the PIX pass sees the sale as the
        // card charges left it.
        QList<std::shared_ptr<VendaFormaPagamentoStore>> lista;
        if (!venda->pagamento()) return lista;
        for (const std::shared_ptr<VendaFormaPagamentoStore>& pagamento : venda->pagamento()->formasPagamentos()) {
            const bool doTipo = cartao ? EnumFormaPagamentoExtension::isCartao(pagamento->formaPagamento())
                                       : pagamento->formaPagamento() == EnumFormaPagamento::pix;
            // A payment with an active transaction is left out. When a run fails after charging
            // and the operator tries again, that payment is not charged a second time.
            if (doTipo && !pagamento->transacaoAtiva()) lista << pagamento;
        }
        return lista;
    };
    for (const bool cartao : {true, false}) {
        const QList<std::shared_ptr<VendaFormaPagamentoStore>> pendentes = semTransacao(cartao);
        if (pendentes.isEmpty()) continue;
        // A refused or failed charge stops the run before anything is saved. The widget pointer is
        // null if the window has closed in the meantime.
        QCoro::Task<bool> cobranca = ProcessarTransacao(contexto.data(), pendentes);
        const bool cobrados = co_await std::move(cobranca);
        if (!cobrados || !self) co_return false;
    }
    // Self-service accepts no payment without an active transaction, whatever its form, so one
    // entered as cash also ends here with an error.
    if (isAutoatendimento() && venda->pagamento()) {
        for (const std::shared_ptr<VendaFormaPagamentoStore>& pagamento : venda->pagamento()->formasPagamentos())
            if (!pagamento->transacaoAtiva())
                throw AppException(QStringLiteral("Não foi possível finalizar o Autoatendimento. Existem pagamentos que "
                                                  "ainda não foram concluídos."));
    }

    // Built after the charges, unlike the earlier record, so that it holds the transactions they
    // added. This is the record that gets saved.
    const VendaDto registro = venda->toDto();
    a_.vendaService->validarVenda(venda->toDto());

    QCoro::Task<bool> stepper = finalizarNegociacaoStepper(finalizar, modelo, emitir, registro);
    const bool salva = co_await std::move(stepper);
    if (!salva || !self) co_return false;

    // Reads venda_ and not the local pointer: the save step has handed the counter a store built
    // from the saved record, and that is the one shown as the last sale.
    ultimaVendaStore_.setVenda(venda_);
    venda_->setDataHoraCriado(Clock::current().now());
    setPageViewItemActive(0);
    // Reloaded only if the product list depends on stock, either by hiding products without it or
    // by showing the quantity.
    if (apenasProdutosComEstoque_ || exibirEstoque_) recarregarProdutos();
    recarregarConfigComprovantes();
    relatarVendaFinalizada(registro, exibirProdutosEmGrid_);
    co_return true;
}

QCoro::Task<bool> PdvController::finalizarNegociacaoStepper(bool finalizar, EnumModelo modelo, bool emitirNotaFiscal,
                                                            VendaDto registro) {
    QPointer<PdvController> self(this);
    // Shared ownership is needed because the steps' functions hold the context, run on another
    // thread and leave their results in it for the code after the dialog.
    auto contexto = std::make_shared<ContextoFinalizacao>();
    contexto->vendaFinalizacao = venda_;
    // This copy has to be taken before the next line moves the parameter away.
    contexto->registroInicial = registro;
    contexto->registro = std::move(registro);
    for (const std::shared_ptr<VendaStore>& outra : venda_->vendasFinalizadas) contexto->vendasFinalizadas << outra->toDto();
    contexto->finalizar = finalizar;
    contexto->modelo = modelo;
    contexto->emitirNotaFiscal = emitirNotaFiscal;
    // Clears the warning left by the previous sale; the end of this method sets it again if this
    // one leaves something undone.
    ultimaVendaStore_.setFinalizadaComPendencia(false, QString());
    if (a_.comprovanteService) {
        // Whether there is anything to print is decided before the dialog opens, because the list
        // of steps is fixed at that moment.
        contexto->temComprovantes = a_.comprovanteService->temImpressoesAutomaticas(
            modelo, nfeConfig_, emitirNotaFiscal, contexto->registro, contexto->registroInicial);
        contexto->temPedido = a_.comprovanteService->temImpressaoAutomaticaDoPedidoParaRealizar(contexto->registroInicial);
    }

    // Self-service passes no key holder. Elsewhere the dialog receives teclasRetidas_, which
    // finalizarVenda empties when the sale does not complete.
    QCoro::Task<> dialogo = s_.pagamentoDialogos->finalizarNegociacao(
        passosFinalizacao(contexto), isAutoatendimento(), isAutoatendimento() ? nullptr : teclasRetidas_);
    co_await std::move(dialogo);

    // The drawer opens for the money taken in this run, saved or not.
    bool pagamentoNovo = false;
    // Looks at the store from before the save, where payments added in this run still have no
    // creation time. Those in the store built from the saved record may have one, which would hide
    // them from this test.
    if (contexto->vendaFinalizacao->pagamento()) {
        for (const std::shared_ptr<VendaFormaPagamentoStore>& pagamento : contexto->vendaFinalizacao->pagamento()->formasPagamentos())
            pagamentoNovo = pagamentoNovo || pdv_controller_finalizacao::pagamentoNovo(*pagamento);
    }
    if (self && pagamentoNovo) abrirGavetaSemExibirErro();
    if (!self || !contexto->salvo) co_return false;

    QList<VendaItemDto> cancelados;
    // Read from the initial record, since the marks say what the operator cancelled before saving.
    for (const VendaItemDto& item : contexto->registroInicial.itens)
        if (item.marcadoParaImpressaoCancelamento) cancelados << item;
    if (!cancelados.isEmpty()) {
        // The callback clears the marks on both stores, the one the run began with and the one now
        // on the counter, so the same cancellation is not printed again at the next save.
        QCoro::Task<> cancelamento = imprimirCancelamentoPedidoAtendimento(cancelados, [self, contexto] {
            contexto->vendaFinalizacao->limparItensMarcadosParaImpressaoCancelamento();
            if (self) self->venda_->limparItensMarcadosParaImpressaoCancelamento();
        });
        co_await std::move(cancelamento);
        // The sale is stored by now, so losing the controller here still counts as success.
        if (!self) co_return true;
    }

    // A missing fiscal document takes precedence: if the receipts failed as well, only the
    // document is reported as pending.
    if (contexto->emitirNotaFiscal && !contexto->notaEmitida)
        ultimaVendaStore_.setFinalizadaComPendencia(true, EnumModeloHelper::descricao(modelo) + QStringLiteral(" não vinculada"));
    else if ((contexto->temComprovantes && !contexto->comprovantesImpressos) || (contexto->temPedido && !contexto->pedidoImpresso))
        ultimaVendaStore_.setFinalizadaComPendencia(true, QStringLiteral("Comprovantes não impressos"));
    co_return true;
}

QList<std::shared_ptr<StepStore>> PdvController::passosFinalizacao(const std::shared_ptr<ContextoFinalizacao>& contexto) {
    using namespace pdv_controller_finalizacao;
    QPointer<PdvController> self(this);
    // The services and settings are copied into locals so that the steps capture these and do not
    // read the controller's members from another thread.
    const std::shared_ptr<IVendaService> vendas = a_.vendaService;
    const std::shared_ptr<IComprovanteService> comprovantes = a_.comprovanteService;
    const std::shared_ptr<NotaFiscalService> notas = a_.notaFiscalService;
    const std::optional<NfeConfigDto> nfeConfig = nfeConfig_;
    const bool logo = configComprovantes_.habilitadoLogoEmpresa;
    // The steps run off the user-interface thread; what they change on the counter's stores
    // is done on the counter's thread.
    const auto naTela = [self](const std::function<void(PdvController&)>& trabalho) {
        OffUiThread::runOnThreadOf(self.data(), [self, trabalho] {
            if (self) trabalho(*self);
        });
    };
    QList<std::shared_ptr<StepStore>> passos;

    QString rotulo, rotuloExecutando, rotuloConcluido;
    if (isAutoatendimento()) {
        rotulo = QStringLiteral("Finalizar Atendimento");
        rotuloExecutando = QStringLiteral("Finalizando Atendimento...");
        rotuloConcluido = QStringLiteral("Atendimento finalizado");
    } else {
        rotulo = (contexto->finalizar ? QStringLiteral("Finalizar ") : QStringLiteral("Salvar ")) + kNegociacao;
        rotuloExecutando =
            (contexto->finalizar ? QStringLiteral("Finalizando ") : QStringLiteral("Salvando ")) + kNegociacao + QStringLiteral("...");
        rotuloConcluido = QStringLiteral("Negociação ") + (contexto->finalizar ? QStringLiteral("finalizada") : QStringLiteral("salva"));
    }
    passos << std::make_shared<StepStore>(
        rotulo, rotuloExecutando, StepStore::OnError{},
        [vendas, contexto, naTela](StepStore&, bool) {
            // If this throws, neither the record nor the counter is touched and salvo stays false,
            // so finalizarNegociacaoStepper returns false and the sale remains open.
            const VendaDto salva = vendas->saveOrUpdate(contexto->registro, contexto->vendasFinalizadas);
            // The fiscal and receipt steps read the record from the context, so they work with the
            // saved version and whatever saving filled in.
            contexto->registro = salva;
            // The record is captured by value, as the context's copy can be changed by later
            // steps.
            naTela([salva](PdvController& c) {
                c.setVenda(VendaStoreFactory::fromDto(salva));
                c.ultimaVendaStore_.contasPagarReceber = salva.contasPagarReceber;
            });
            contexto->salvo = true;
        },
        false, QString(), rotuloConcluido);

    if (contexto->emitirNotaFiscal) {
        // Issued (or kept for contingency) on the saved record itself, so that the document a
        // failed attempt left on it is what "TENTAR NOVAMENTE" sends again; its id goes onto the sale.
        const auto emitir = [vendas, contexto, naTela](bool offline, bool tentarNovamente) {
            const auto vincular = [&] {
                // The id is copied when the lambda is made, so the counter's thread does not read
                // the record while a step may be writing to it.
                naTela([id = contexto->registro.idNotaFiscal](PdvController& c) { c.venda_->setIdNotaFiscal(id); });
            };
            // The id is linked on failure too, then the error goes on so that the step shows it.
            // The link matters if the customer is changed next: that record is rebuilt from venda_
            // and would otherwise lose the document of the failed attempt.
            try {
                vendas->emitirNotaFiscal(contexto->registro, std::nullopt, offline, tentarNovamente);
            } catch (...) {
                vincular();
                throw;
            }
            vincular();
            contexto->notaEmitida = true;
        };
        StepNotaFiscal::Opcoes opcoes;
        opcoes.modelo = contexto->modelo;
        opcoes.emitir = [emitir](bool tentarNovamente) { emitir(false, tentarNovamente); };
        opcoes.emitirOffline = [emitir] { emitir(true, false); };
        // Skipping leaves notaEmitida false, which removes the document from the printed receipts
        // and marks the sale as pending after the dialog.
        opcoes.podePularPasso = true;
        opcoes.ufEmitente = siglaEstadoEmpresa(dadosEmpresa_);
        opcoes.trail.recarregarNfeConfig = [self]() -> std::optional<NfeConfigDto> {
            return self ? self->carregarNfeConfig() : std::nullopt;
        };
        opcoes.trail.autorizarConfiguracaoFiscal = [self]() -> QCoro::Task<bool> {
            if (!self) co_return false;
            QCoro::Task<bool> autorizacao = self->autorizarConfiguracoesFiscais();
            co_return co_await std::move(autorizacao);
        };
        // A new customer for the document goes onto the sale, which is stored again.
        const auto trocarCliente = [self, contexto, vendas](std::shared_ptr<VendaClienteStore> cliente) {
            if (!self) return;
            // A null customer keeps the present one, and the sale is stored again all the same.
            // The saved record then replaces the one in the context, so the next attempt at
            // issuing uses the new data.
            if (cliente) self->venda_->setCliente(std::move(cliente));
            VendaDto registro = self->venda_->toDto();
            const VendaDto salva = vendas->saveOrUpdate(registro);
            contexto->registro = salva;
            self->setVenda(VendaStoreFactory::fromDto(salva));
        };
        opcoes.trail.buscarCliente = [self, trocarCliente](VendaDto, bool exigeCnpj) -> QCoro::Task<> {
            if (!self) co_return;
            QCoro::Task<std::optional<ClienteDto>> busca = self->s_.dialogos->buscarCliente();
            const std::optional<ClienteDto> escolhido = co_await std::move(busca);
            if (!self) co_return;
            // Thrown before trocarCliente is called, so a customer without a CNPJ never reaches
            // the sale or its stored record.
            if (escolhido && exigeCnpj && escolhido->cnpj.trimmed().isEmpty())
                throw AppException(QStringLiteral("Cliente inválido para emissão de NF-e.\n"
                                                  "O destinatário da nota fiscal deve ser uma pessoa jurídica."));
            trocarCliente(escolhido ? VendaClienteStoreFactory::fromClienteDto(*escolhido, QString()) : nullptr);
        };
        opcoes.trail.editarCliente = [self, trocarCliente](VendaDto) -> QCoro::Task<> {
            if (!self) co_return;
            QCoro::Task<std::shared_ptr<VendaClienteStore>> painel =
                self->s_.dialogos->clienteDelivery(self->venda_->cliente(),
                                                   {CampoRequerido::cpfCnpj, CampoRequerido::endereco}, true);
            const std::shared_ptr<VendaClienteStore> editado = co_await std::move(painel);
            // Closing the panel without a result changes nothing, whereas leaving the search above
            // still stores the sale again.
            if (self && editado) trocarCliente(editado);
        };
        opcoes.trail.produtoService = s_.produtoService;
        passos << std::make_shared<StepNotaFiscal>(std::move(opcoes));
    }

    if (contexto->temComprovantes && comprovantes) {
        passos << std::make_shared<StepImpressora>(
            [comprovantes, notas, nfeConfig, contexto] {
                // A document the skipped fiscal step left unanswered is no DANFE to hand over.
                VendaDto venda = contexto->registro;
                // The id is cleared on a local copy, so the record in the context keeps its link
                // to the document.
                if (contexto->emitirNotaFiscal && !contexto->notaEmitida) venda.idNotaFiscal.clear();
                std::optional<NotaFiscalDto> nota;
                // With no document linked, or no fiscal service, the receipts are printed with an
                // empty note.
                if (!venda.idNotaFiscal.isEmpty() && notas) nota = notas->getById(venda.idNotaFiscal);
                comprovantes->impressoesAutomaticas(nfeConfig, nota, venda.contasPagarReceber, venda, contexto->registroInicial);
                contexto->comprovantesImpressos = true;
            },
            QStringLiteral("Imprimir comprovantes"), QStringLiteral("Imprimindo comprovantes..."),
            QStringLiteral("Comprovantes impressos"));
    }
    if (contexto->temPedido && comprovantes) {
        passos << std::make_shared<StepImpressora>(
            [comprovantes, contexto, logo] {
                VendaDto pedido = contexto->registroInicial;
                // A new sale has no code until it is saved. The order is printed from the initial
                // record, so it borrows the code from the saved one: if saving gave 57, the order
                // shows 57.
                if (!pedido.codigoVenda) pedido.codigoVenda = contexto->registro.codigoVenda;
                comprovantes->imprimirPedidoAtendimento(pedido, logo);
                contexto->pedidoImpresso = true;
            },
            QStringLiteral("Imprimir pedido de atendimento"), QStringLiteral("Imprimindo pedido de atendimento..."),
            QStringLiteral("Pedido de atendimento impresso"));
    }
    return passos;
}

QCoro::Task<bool> PdvController::showDialogConfirmarTroco() {
    const QString texto = QStringLiteral("Você está finalizando uma ") + pdv_controller_finalizacao::kNegociacao +
                          QStringLiteral(" com o troco de ") + DoubleExtension::money(venda_->valorTroco()) + QStringLiteral(".");
    QCoro::Task<bool> dialogo = s_.pagamentoDialogos->confirmarTroco(texto);
    co_return co_await std::move(dialogo);
}

QCoro::Task<> PdvController::imprimirCancelamentoPedidoAtendimento(QList<VendaItemDto> itens, std::function<void()> aoConcluir) {
    QPointer<PdvController> self(this);
    // Taken from the store now on the counter, as a plain copy that the printing step can read
    // from its own thread.
    const VendaDto registro = venda_->toDto();
    QList<VendaItemComposicaoDto> composicoes;
    for (const VendaItemComposicaoDto& composicao : registro.composicoes) {
        // A composition is printed only if it is itself cancelled and at least one of the given
        // items belongs to it. The break adds it once, even when three of its items were
        // cancelled.
        if (!composicao.cancelado) continue;
        for (const VendaItemDto& item : itens) {
            if (item.idVendaItemComposicao == composicao.base.id) {
                composicoes << composicao;
                break;
            }
        }
    }
    if (itens.isEmpty() && composicoes.isEmpty()) co_return;
    const std::shared_ptr<IComprovanteService> comprovantes = a_.comprovanteService;
    // When printing is not configured or is turned off, the method ends without calling
    // aoConcluir, so the marks on the items stay as they are.
    if (!comprovantes || !comprovantes->temPontoImpressaoConfigurado() || !configComprovantes_.habilitadoPedidoAtendimento ||
        !configComprovantes_.habilitadoCancelamento)
        co_return;
    const std::shared_ptr<IConfigComprovantesService> configuracoes = a_.configComprovantesService;
    auto passo = std::make_shared<StepImpressora>(
        [self, comprovantes, configuracoes, registro, composicoes, itens, aoConcluir] {
            // The settings are read again when the step runs, so a retry uses their current values
            // for the logo.
            const ConfigComprovantesDto config =
                configuracoes ? configuracoes->get().value_or(ConfigComprovantesDto()) : ConfigComprovantesDto();
            comprovantes->imprimirCancelamentoPedidoAtendimento(registro, config.habilitadoLogoEmpresa, composicoes, itens);
            // Reached only once printing has returned without an error. A failed print leaves the
            // marks in place, and the callback runs on the controller's thread because it changes
            // the stores.
            if (aoConcluir) OffUiThread::runOnThreadOf(self.data(), aoConcluir);
        },
        QStringLiteral("Imprimir cancelamento de pedido de atendimento"),
        QStringLiteral("Imprimindo cancelamento de pedido de atendimento..."),
        QStringLiteral("Cancelamento de pedido de atendimento impresso"));
    QCoro::Task<> dialogo = s_.pagamentoDialogos->executarPassos({passo});
    co_await std::move(dialogo);
    if (self) self->recarregarConfigComprovantes();
}
