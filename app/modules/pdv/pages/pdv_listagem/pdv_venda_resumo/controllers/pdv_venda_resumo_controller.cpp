/*
 * Keeps the state behind a sale's summary: the sale, its fiscal note, the NF-e that may replace an
 * NFC-e, and the note configuration. load fills these together, the validar methods throw when an
 * action is not allowed, and the boolean queries tell the screen what to offer. Slow work goes
 * through executar, which runs it off the UI thread on copies and shared results. The state is
 * written back only after the await, and only if the controller still exists. Every change of
 * state ends in notify, which is what refreshes the observers.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/controllers/pdv_venda_resumo_controller.h"

#include <QPointer>
#include <algorithm>

#include "app/modules/pdv/submodules/venda/utils/exclusao_venda_utils.h"
#include "app/app_controller.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/nota_fiscal/enums/enum_ambiente.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/exceptions/venda_cliente_nota_fiscal_exception.h"
#include "pkg_utils/connectivity/connectivity_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace pdv_venda_resumo_controller {

using S = EnumSituacaoNotaFiscal;

// A missing note is in no situation at all, so callers need no check of their own. The negation is
// also true for a missing note, so where absence means something else it is tested first.
bool em(const std::optional<NotaFiscalDto>& nota, S situacao) { return nota && nota->situacao == situacao; }

// A CPF or CNPJ as its digits: one stored masked and one bare are the same document.
QString digitos(const QString& documento) {
    // A text with no digits gives an empty result, which validarCliente takes as no document to
    // compare.
    QString d;
    for (const QChar c : documento)
        if (c.isDigit()) d += c;
    return d;
}

// The CPF wins when both are filled in; a blank one, spaces included, gives way to the CNPJ, which
// may itself be blank.
QString cpfOuCnpj(const VendaClienteDto& cliente) {
    return cliente.cpfCliente.trimmed().isEmpty() ? cliente.cnpjCliente : cliente.cpfCliente;
}

// Gathers what the receipts need. It takes the services and the sale as arguments and touches no
// controller, so imprimir can run it on a worker with copies.
IPdvDialogos::ComprovantesDaVenda comprovantes(const PdvVendaResumoController::Servicos& s, const VendaDto& venda) {
    IPdvDialogos::ComprovantesDaVenda c;
    // Accounts are looked up by the sale's id, so a sale without a base record has none.
    if (s.contaPagarReceberService && venda.base) c.contas = s.contaPagarReceberService->get(QString(), venda.base->id);
    c.dadosEmpresa = s.dadosEmpresaService ? s.dadosEmpresaService->get() : std::nullopt;
    // The company data is mandatory: a missing service and an empty answer both end here.
    if (!c.dadosEmpresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    if (!venda.idNotaFiscal.trimmed().isEmpty()) c.notaFiscal = s.notaFiscalService->getById(venda.idNotaFiscal);
    // The payments are filtered on a rebuilt copy, so the sale on the summary keeps its removed
    // ones.
    VendaDto copia = VendaStoreFactory::fromDto(venda)->toDto();
    // A removed payment was never paid: no receipt shows it.
    QList<VendaFormaPagamentoDto>& pagamentos = copia.pagamento.todas();
    // Of three payments with the second removed, the first and third stay in their order.
    // `pagamentos` refers into `copia`, so this must come before `copia` is moved away.
    pagamentos.erase(std::remove_if(pagamentos.begin(), pagamentos.end(),
                                    [](const VendaFormaPagamentoDto& f) { return f.base && !f.base->dataHoraDeletado.isNull(); }),
                     pagamentos.end());
    c.venda = std::move(copia);
    if (s.configComprovantes) c.configComprovantes = s.configComprovantes();
    return c;
}

}  // namespace pdv_venda_resumo_controller

PdvVendaResumoController::PdvVendaResumoController(Servicos servicos, QObject* parent)
    : ObservableStore(parent), s_(std::move(servicos)) {
    // Filled in when the caller gives none, so later code calls s_.online without checking it.
    if (!s_.online) s_.online = [] { return ConnectivityUtils::isOnline(); };
    // Observers of this store also hear when loading starts and stops, without watching loading_
    // themselves.
    connect(&loading_, &LoadingStore::isLoadingChanged, this, [this] { notify(); });
}

// Runs `trabalho` off the UI thread under the loading state and rethrows its failure to the
// caller. If the controller is destroyed meanwhile it returns quietly and the failure is dropped,
// so a caller that touches members afterwards must check its own QPointer. `trabalho` itself must
// not use the controller.
QCoro::Task<> PdvVendaResumoController::executar(QString mensagem, std::function<void()> trabalho) {
    QPointer<PdvVendaResumoController> self(this);
    // The message is set before the flag, whose change notifies: observers would otherwise draw
    // the loading with the previous text.
    loading_.setMessage(mensagem);
    loading_.setIsLoading(true);
    // The failure comes back as a value instead of being thrown here, so loading is switched off
    // before it goes on. Thrown at once, it would leave the screen loading.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
    if (!self) co_return;
    loading_.setIsLoading(false);
    loading_.resetMessage();
    notify();
    if (falha) std::rethrow_exception(falha);
}

// Reads the sale and its notes on the worker, then replaces the whole state in one go. If a read
// fails, executar rethrows before any field is touched and the summary keeps what it showed.
QCoro::Task<> PdvVendaResumoController::load(QString idVenda) {
    struct Lido {
        std::optional<NfeConfigDto> config;
        VendaDto venda;
        std::optional<NotaFiscalDto> nota;
        std::optional<NotaFiscalDto> substituta;
    };
    // Shared between the worker and this coroutine, so the results stay valid for whichever of
    // them ends last.
    auto lido = std::make_shared<Lido>();
    // The worker gets its own copy of the services, because the controller may go away while it
    // reads.
    const Servicos s = s_;
    QPointer<PdvVendaResumoController> self(this);
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and its captures with it.
    std::function<void()> trabalho = [s, lido, idVenda] {
        lido->config = s.nfeConfigService->get();
        lido->venda = s.vendaService->getById(idVenda, true).value_or(VendaDto());
        // A sale without a note has no replacement either, so both stay empty and no further
        // lookup is made.
        if (lido->venda.idNotaFiscal.trimmed().isEmpty()) return;
        lido->nota = s.notaFiscalService->getById(lido->venda.idNotaFiscal);
        // The replacing NF-e is not recorded on the sale: it is found through the id of the note
        // it refers to.
        if (lido->nota && lido->nota->base)
            lido->substituta = s.notaFiscalService->getByIdNotaFiscalReferenciada(lido->nota->base->id);
    };
    co_await executar(LoadingStore::kMensagemPadrao, std::move(trabalho));
    // The summary may have closed while the sale was read.
    if (!self) co_return;
    nfeConfigDto_ = std::move(lido->config);
    venda_ = std::move(lido->venda);
    notaFiscal_ = std::move(lido->nota);
    notaFiscalSubstituta_ = std::move(lido->substituta);
    // The customer chosen for an NF-e belonged to the sale shown before.
    clienteNFe_.reset();
    notify();
}

// Reads the configuration again on the calling thread, without the loading state, and notifies
// even when there is none.
std::optional<NfeConfigDto> PdvVendaResumoController::carregarNfeConfig() {
    nfeConfigDto_ = s_.nfeConfigService->get();
    notify();
    return nfeConfigDto_;
}

// Replaces the customer kept in the sale with the registered one, found by its id or, failing a
// link, by the document. When nobody is found the sale stays as it is and no one is notified.
void PdvVendaResumoController::carregarClienteDoCadastro() {
    using namespace pdv_venda_resumo_controller;
    std::optional<ClienteDto> cliente;
    const std::optional<VendaClienteDto>& snapshot = venda_.cliente;
    if (snapshot && !snapshot->idCliente.isEmpty()) {
        // A linked customer is looked up by id alone: if that finds nobody, the document is not
        // tried.
        cliente = s_.clienteService->getById(snapshot->idCliente, true);
    } else {
        QString documento = venda_.cpfCnpjNotaFiscal;
        if (documento.isNull() && snapshot) documento = cpfOuCnpj(*snapshot);
        if (!documento.trimmed().isEmpty()) cliente = s_.clienteService->getByCpfCnpj(documento);
    }
    if (!cliente) return;
    // A deleted customer stops the emission with an error, before the sale is changed.
    if (cliente->base && !cliente->base->dataHoraDeletado.isNull())
        throw VendaClienteNotaFiscalException(
            QStringLiteral("Não é possível emitir a NF-e: o cliente vinculado a esta venda foi excluído."));
    // `snapshot` refers to the very field assigned here. The right side is worked out first, so
    // the chosen address id is read before the old customer is overwritten.
    venda_.cliente = VendaClienteStoreFactory::fromClienteDto(*cliente, snapshot ? snapshot->idClienteEndereco : QString())
                         ->toDto();
    notify();
}

// The NF-e customer must match both the document typed for the note and the sale's customer, where
// these exist. Only digits count: 123.456.789-09 and 12345678909 agree. A blank document on the
// sale forbids nothing.
void PdvVendaResumoController::validarCliente() const {
    using namespace pdv_venda_resumo_controller;
    if (!clienteNFe_) throw VendaClienteNotaFiscalException(QStringLiteral("Nenhum cliente informado."));
    const QString informado = digitos(cpfOuCnpj(*clienteNFe_));
    const auto diferente = [&](const QString& documento) {
        return !digitos(documento).isEmpty() && digitos(documento) != informado;
    };
    if (diferente(venda_.cpfCnpjNotaFiscal) || (venda_.cliente && diferente(cpfOuCnpj(*venda_.cliente))))
        throw VendaClienteNotaFiscalException(QStringLiteral("CPF/CNPJ do cliente é diferente do que foi informado na venda."));
}

std::optional<QString> PdvVendaResumoController::cpfCnpjVenda() const {
    using namespace pdv_venda_resumo_controller;
    // A document typed for the note first, then the customer's; a blank one names nobody, as
    // a sale read back keeps an empty text where none was typed.
    if (!venda_.cpfCnpjNotaFiscal.trimmed().isEmpty()) return venda_.cpfCnpjNotaFiscal;
    // The customer counts only with a document of its own; otherwise the sale has no recipient and
    // the result is nullopt.
    if (venda_.cliente && !cpfOuCnpj(*venda_.cliente).trimmed().isEmpty()) return cpfOuCnpj(*venda_.cliente);
    return std::nullopt;
}

// The model follows from the recipient's document and the configuration held by AppController, not
// the nfeConfigDto_ read by load. Without an AppController the rule gets no configuration.
EnumModelo PdvVendaResumoController::modeloEmissao() const {
    return EnumModeloHelper::getModeloByRegra(cpfCnpjVenda(), s_.appController ? s_.appController->nfeConfigDto() : std::nullopt);
}

// Gives the sale's customer with `documento` in place, without changing the sale; setCliente is
// what stores it. A blank document returns the customer as it is, which may be none.
std::optional<VendaClienteDto> PdvVendaResumoController::clienteComDocumento(const QString& documento) const {
    if (documento.trimmed().isEmpty()) return venda_.cliente;
    if (venda_.cliente) {
        // The update works on a store built from the DTO, so venda_ is not altered through it.
        const std::shared_ptr<VendaClienteStore> snapshot = VendaClienteStoreFactory::fromDto(venda_.cliente);
        const std::shared_ptr<VendaClienteStore> atualizado =
            s_.clienteService ? s_.clienteService->atualizarCnpjCpfCliente(documento, snapshot) : snapshot;
        return atualizado ? atualizado->toDto() : venda_.cliente;
    }
    VendaClienteDto novo;
    novo.nomeCliente = QLatin1String("");
    // The length is taken without the mask: 123.456.789-09 has 14 characters but 11 digits, so it
    // is a CPF. Any other length goes to the CNPJ field.
    if (StringExtension::removerMaskCpfCnpj(documento).size() == 11)
        novo.cpfCliente = documento;
    else
        novo.cnpjCliente = documento;
    return novo;
}

// Compares digits only. When neither side has a document both are empty, and the check passes.
void PdvVendaResumoController::validarDestinatarioNFe(const VendaClienteDto& destinatario) const {
    using namespace pdv_venda_resumo_controller;
    if (digitos(cpfOuCnpj(destinatario)) != digitos(cpfCnpjVenda().value_or(QString())))
        throw AppException(QStringLiteral("O CNPJ do cliente selecionado é diferente do que foi informado na venda."));
}

// Changes the sale in memory only; nothing is saved here.
void PdvVendaResumoController::setCliente(std::optional<VendaClienteDto> cliente) {
    venda_.cliente = std::move(cliente);
    notify();
}

// The work of an emission, apart from the state: the note goes into `emissao` and the controller
// is left alone until concluirEmissao. The offline branch sends the chosen customer and ignores
// `tentarNovamente`; the online one sends no customer and passes the retry on.
void PdvVendaResumoController::trabalhoNotaFiscal(EmissaoNotaFiscal& emissao, bool tentarNovamente, bool offline) const {
    emissao.nota = offline ? s_.vendaService->emitirNotaFiscal(emissao.registro, clienteNFe_, true, false)
                           : s_.vendaService->emitirNotaFiscal(emissao.registro, std::nullopt, false, tentarNovamente);
}

// Takes over the outcome of trabalhoNotaFiscal. Without a note nothing changes. The sale receives
// only the note's id, so the rest of what the summary holds stays.
void PdvVendaResumoController::concluirEmissao(const EmissaoNotaFiscal& emissao) {
    if (!emissao.nota) return;
    venda_.idNotaFiscal = emissao.registro.idNotaFiscal;
    notaFiscal_ = emissao.nota;
    notify();
}

// Runs on the calling thread and throws when the company data is missing.
IPdvDialogos::ComprovantesDaVenda PdvVendaResumoController::comprovantesParaImpressao() const {
    return pdv_venda_resumo_controller::comprovantes(s_, venda_);
}

// The receipts are gathered on a worker from copies of the services and the sale. A failure leaves
// through executar, so the print dialog never opens on incomplete data.
QCoro::Task<> PdvVendaResumoController::imprimir(QWidget* context) {
    QPointer<PdvVendaResumoController> self(this);
    QPointer<QWidget> contexto(context);
    auto comprovantes = std::make_shared<IPdvDialogos::ComprovantesDaVenda>();
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and its captures with it.
    std::function<void()> trabalho = [s = s_, venda = venda_, comprovantes] {
        *comprovantes = pdv_venda_resumo_controller::comprovantes(s, venda);
    };
    co_await executar(QStringLiteral("Carregando dados da venda..."), std::move(trabalho));
    // Either the controller or the widget may be gone by now, and the dialog needs a living
    // parent.
    if (!self || !contexto || !s_.imprimirComprovantes) co_return;
    QCoro::Task<> dialogo = s_.imprimirComprovantes(contexto, std::move(*comprovantes));
    co_await std::move(dialogo);
}

// Replaces the NF-e that stands in for the NFC-e; nullopt forgets it, and the caller then gets an
// empty note.
NotaFiscalDto PdvVendaResumoController::setNFe(std::optional<NotaFiscalDto> nota) {
    notaFiscalSubstituta_ = nota;
    notify();
    return nota.value_or(NotaFiscalDto());
}

// The replacing NF-e must go to the same environment as the sale's note. A missing note counts as
// homologação and a missing AppController as production. A production note with the application in
// homologação is refused, and so is the reverse.
void PdvVendaResumoController::validarAmbiente() const {
    const EnumAmbiente documento = notaFiscal_ && notaFiscal_->ambienteProducao ? EnumAmbiente::producao
                                                                               : EnumAmbiente::homologacao;
    const EnumAmbiente atual =
        s_.appController && s_.appController->modoHomologacao() ? EnumAmbiente::homologacao : EnumAmbiente::producao;
    if (documento != atual)
        throw AppException(QStringLiteral("Ambiente de emissão da NF-e não pode ser diferente da NFC-e.\nNFC-e: ") +
                           EnumAmbienteHelper::descricao(documento) + QStringLiteral("\nNF-e: ") +
                           EnumAmbienteHelper::descricao(atual) + QStringLiteral("."));
}

// The order of the checks decides which message appears. The note's existence is settled before
// its environment, model and situation are read. A cancelled replacement does not stand in the
// way; an authorised one does.
void PdvVendaResumoController::validarEmissaoNotaFiscalSubstituta() const {
    using namespace pdv_venda_resumo_controller;
    if (em(notaFiscalSubstituta_, S::autorizada)) throw AppException(QStringLiteral("Já existe uma NF-e emitida para essa venda."));
    if (!notaFiscal_) throw AppException(QStringLiteral("NFC-e não encontrada para esta venda."));
    if (!mostraOpcaoNotaFiscal())
        throw AppException(QStringLiteral("A emissão de notas fiscais está desativada. Acesse as configurações para ativar."));
    validarAmbiente();
    if (notaFiscal_->modelo != EnumModelo::NFCe) throw AppException(QStringLiteral("Venda não possui NFC-e emitida."));
    if (!em(notaFiscal_, S::autorizada)) throw AppException(QStringLiteral("NFC-e da venda não está na situação Autorizada."));
}

// The connection is checked first, as the query needs it. The receipt number identifies the batch,
// so without one there is nothing to ask about.
void PdvVendaResumoController::validarConsultaLoteNotaFiscalSubstituta() const {
    if (!s_.online()) throw AppException(QStringLiteral("Sem comunicação com a internet."));
    validarAmbiente();
    if (!notaFiscalSubstituta_ || notaFiscalSubstituta_->nRec.trimmed().isEmpty())
        throw AppException(QStringLiteral("Nota fiscal não possui número de recibo."));
}

// Meant to run as the work of a dialog: it returns the note and leaves the state alone.
// `emProcessamento` belongs to the caller and must be the same variable on every retry. A first
// attempt that fails with the batch in processing fills it, and the second then queries that batch
// instead of sending again.
NotaFiscalDto PdvVendaResumoController::trabalhoNotaFiscalSubstituta(std::optional<NotaFiscalDto>& emProcessamento) const {
    using namespace pdv_venda_resumo_controller;
    validarCliente();
    // A batch an earlier attempt of this dialog left in processing is asked for again: the
    // retry must never send a second NF-e for the same sale.
    if (emProcessamento) {
        // The query gets a copy, so the caller's note stays as it was for yet another retry.
        NotaFiscalDto copia = *emProcessamento;
        return s_.vendaService->consultarLoteNFe(copia);
    }
    // The same applies to a batch already known to the summary before the dialog opened.
    if (notaFiscalSubstitutaLoteEmProcessamento()) return consultarLoteNotaFiscalSubstituta();
    NotaFiscalDto nota = s_.vendaService->montarNotaFiscal(venda_, EnumModelo::NFe, false, clienteNFe_, notaFiscal_);
    std::exception_ptr falha;
    NotaFiscalDto enviada;
    try {
        enviada = s_.vendaService->transmitirNotaFiscal(nota);
    } catch (...) {
        // The failure is held back so that the note's situation can be read first. Thrown at once,
        // it would lose the batch and the next attempt would send another NF-e.
        falha = std::current_exception();
    }
    // A batch still being processed is asked for later from the menu.
    if (nota.situacao == S::loteEmProcessamento) emProcessamento = nota;
    if (falha) std::rethrow_exception(falha);
    return enviada;
}

// Only returns the answer; setNFe puts it into the state. validarConsultaLoteNotaFiscalSubstituta
// is the check that there is a note with a receipt number to ask about.
NotaFiscalDto PdvVendaResumoController::consultarLoteNotaFiscalSubstituta() const {
    NotaFiscalDto copia = notaFiscalSubstituta_.value_or(NotaFiscalDto());
    return s_.vendaService->consultarLoteNFe(copia);
}

// Cancels the sale's own note. The replacing NF-e goes first: while there is one in any situation
// but cancelled, this refuses.
QCoro::Task<> PdvVendaResumoController::cancelarNotaFiscal() {
    using namespace pdv_venda_resumo_controller;
    if (!notaFiscal_) throw AppException(QStringLiteral("NFC-e/NF-e não encontrada."));
    const QString modelo = modeloNotaFiscalDisplay();
    if (notaFiscalSubstituta_ && !em(notaFiscalSubstituta_, S::cancelada))
        throw AppException(QStringLiteral("É necessário cancelar a ") + EnumModeloHelper::descricao(notaFiscalSubstituta_->modelo) +
                           QStringLiteral(" antes de cancelar a ") + modelo + QStringLiteral("."));
    if (!em(notaFiscal_, S::autorizada))
        throw AppException(QStringLiteral("Somente ") + modelo + QStringLiteral(" na situação ") + QStringLiteral("Autorizada") +
                           QStringLiteral(" pode ser cancelada."));
    // Named before it is awaited, as GCC 12 wants of a call building its arguments.
    QCoro::Task<std::optional<NotaFiscalDto>> cancelamento =
        cancelar(*notaFiscal_, QStringLiteral("Cancelando ") + modelo + QStringLiteral("..."));
    const std::optional<NotaFiscalDto> cancelada = co_await std::move(cancelamento);
    // Nothing comes back when the authorisation was denied, the controller is gone or the note did
    // not end up cancelled. A value therefore also means this object is alive, and the state can
    // be written.
    if (!cancelada) co_return;
    notaFiscal_ = *cancelada;
    notify();
}

// Cancels the replacing NF-e only; the NFC-e stays authorised and can be cancelled afterwards.
QCoro::Task<> PdvVendaResumoController::cancelarNFe() {
    using namespace pdv_venda_resumo_controller;
    if (!notaFiscalSubstituta_) throw AppException(QStringLiteral("NF-e não encontrada."));
    if (!em(notaFiscalSubstituta_, S::autorizada))
        throw AppException(QStringLiteral("Somente NF-e na situação Autorizada pode ser cancelada."));
    QCoro::Task<std::optional<NotaFiscalDto>> cancelamento = cancelar(*notaFiscalSubstituta_, QStringLiteral("Cancelando NF-e..."));
    const std::optional<NotaFiscalDto> cancelada = co_await std::move(cancelamento);
    if (cancelada) setNFe(*cancelada);
}

// Shared by both cancellations. Without an authorisation hook it goes straight on. It changes no
// state itself: the caller stores the note it returns.
QCoro::Task<std::optional<NotaFiscalDto>> PdvVendaResumoController::cancelar(NotaFiscalDto nota, QString mensagem) {
    QPointer<PdvVendaResumoController> self(this);
    if (s_.autorizarCancelamento) {
        QCoro::Task<bool> autorizacao = s_.autorizarCancelamento();
        const bool autorizado = co_await std::move(autorizacao);
        if (!self || !autorizado) co_return std::nullopt;
    }
    // Carries the note into the worker and the answer out. If the service throws, the note inside
    // is not replaced and executar passes the error on.
    auto resultado = std::make_shared<NotaFiscalDto>(std::move(nota));
    auto servico = s_.notaFiscalService;
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and its captures with it.
    std::function<void()> trabalho = [servico, resultado] { *resultado = servico->cancelar(*resultado); };
    co_await executar(std::move(mensagem), std::move(trabalho));
    // Finishing without an error is not enough: a note in any other situation is not reported as
    // cancelled.
    if (!self || resultado->situacao != EnumSituacaoNotaFiscal::cancelada) co_return std::nullopt;
    co_return *resultado;
}

QCoro::Task<> PdvVendaResumoController::exportarDanfeNotaFiscal() { return exportarDanfe(false); }
QCoro::Task<> PdvVendaResumoController::exportarDanfeNotaFiscalSubstituta() { return exportarDanfe(true); }

QCoro::Task<> PdvVendaResumoController::exportarDanfe(bool substituta) {
    // Copied into locals because the lambda below captures by value: naming a member there would
    // capture the controller instead, which may be gone when the worker runs.
    const QString idNotaFiscal = venda_.idNotaFiscal;
    const QString observacao = venda_.observacao;
    const std::optional<int> atendimento = venda_.numeroAtendimento;
    auto servico = s_.notaFiscalService;
    auto arquivo = std::make_shared<QString>();
    QPointer<PdvVendaResumoController> self(this);
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and its captures with it.
    std::function<void()> trabalho = [=] {
        // Checked inside the work, so this failure passes through executar like the others and
        // loading is switched off first.
        if (idNotaFiscal.trimmed().isEmpty())
            throw AppException(QStringLiteral("Nenhuma nota fiscal emitida para esta venda."));
        // Read again: what the summary holds may be older than what is stored.
        const std::optional<NotaFiscalDto> nota = substituta ? servico->getByIdNotaFiscalReferenciada(idNotaFiscal)
                                                             : servico->getById(idNotaFiscal);
        if (!nota || !nota->base) throw AppException(QStringLiteral("DANFE não encontrada."));
        *arquivo = servico->gerarArquivosDanfe(nota->base->id, observacao, atendimento).danfe;
        if (arquivo->isEmpty()) throw AppException(QStringLiteral("Não foi possível carregar o PDF da DANFE."));
    };
    co_await executar(QStringLiteral("Exportando DANFE..."), std::move(trabalho));
    // Closed meanwhile: nothing is opened over a summary no longer shown.
    if (!self) co_return;
    // A missing abrirPdf is reported in the same way as one that could not open the file.
    if (!s_.abrirPdf || !s_.abrirPdf(*arquivo))
        throw AppException(QStringLiteral("Nenhum aplicativo leitor de pdf instalado no aparelho."));
}

// Shares the sale from copies of the services and the sale. After the await only the shared result
// is touched, so the controller's life need not be checked; if it ended before an answer came, the
// result is nullopt.
QCoro::Task<std::optional<SharePluginResponse>> PdvVendaResumoController::compartilhar() {
    const Servicos s = s_;
    const VendaDto venda = venda_;
    auto resposta = std::make_shared<std::optional<SharePluginResponse>>();
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and its captures with it.
    std::function<void()> trabalho = [s, venda, resposta] {
        const std::optional<DadosEmpresaDto> empresa = s.dadosEmpresaService ? s.dadosEmpresaService->get() : std::nullopt;
        if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
        const QList<ContaPagarReceberDto> contas =
            s.contaPagarReceberService && venda.base ? s.contaPagarReceberService->get(QString(), venda.base->id)
                                                     : QList<ContaPagarReceberDto>();
        *resposta = venda.idNotaFiscal.trimmed().isEmpty() ? s.vendaService->compartilharVendaNaoFiscal(*empresa, contas, venda)
                                                           : s.vendaService->compartilharNFCeOuRecebimento(venda, *empresa, contas);
    };
    co_await executar(QStringLiteral("Compartilhando venda..."), std::move(trabalho));
    co_return *resposta;
}

// Throws at the first reason that forbids the deletion. Unknown values lean different ways: an
// unset existeCrediarioLiquidado counts as none settled, while an unset pertenceAoCaixaAberto
// counts as outside the open register and refuses.
void PdvVendaResumoController::validarExclusao() const {
    using namespace pdv_venda_resumo_controller;
    if (!venda_.criadoPeloProprioDispositivo())
        throw AppException(QStringLiteral("Não é possível excluir uma negociação criada por outro dispositivo."));
    if (venda_.existeCrediarioLiquidado.value_or(false))
        throw AppException(QStringLiteral("Não é possível excluir uma negociação que possua crediários liquidados."));
    if (!venda_.pertenceAoCaixaAberto.value_or(false))
        throw AppException(QStringLiteral("Não é possível excluir uma negociação já incluída em um fechamento de caixa."));
    ExclusaoVendaUtils::verificarSituacaoNotaFiscal(venda_);
    // A replacing NF-e that is not cancelled would be left without its sale.
    if (notaFiscalSubstituta_ && !em(notaFiscalSubstituta_, S::cancelada))
        throw AppException(QStringLiteral("É necessário cancelar a NF-e antes de excluir a venda."));
}

// The rules are checked before the deletion starts, so a refusal opens no dialog. Without a
// deletion hook the sale comes back unchanged.
QCoro::Task<VendaDto> PdvVendaResumoController::excluir(QWidget* context) {
    validarExclusao();
    if (!s_.excluirNegociacao) {
        // The task's return moves what it is given: the summary keeps its own sale.
        VendaDto atual = venda_;
        co_return atual;
    }
    QPointer<PdvVendaResumoController> self(this);
    QCoro::Task<VendaDto> exclusao = s_.excluirNegociacao(context, venda_);
    VendaDto resultado = co_await std::move(exclusao);
    // The summary may outlive the deletion (its route left open): it shows the sale as it now is.
    if (self && resultado.vendaCancelada.value_or(false)) {
        venda_ = resultado;
        notify();
    }
    co_return resultado;
}

// False until a configuration has been read, and also when it leaves the option unset.
bool PdvVendaResumoController::mostraOpcaoNotaFiscal() const {
    return nfeConfigDto_ && nfeConfigDto_->nfcHabilitada.value_or(false);
}

QString PdvVendaResumoController::modeloNotaFiscalDisplay() const {
    return notaFiscal_ ? EnumModeloHelper::descricao(notaFiscal_->modelo) : QString();
}

bool PdvVendaResumoController::notaFiscalCancelada() const {
    return pdv_venda_resumo_controller::em(notaFiscal_, EnumSituacaoNotaFiscal::cancelada);
}

// A cancelled note makes room for a new one; a note in any other situation does not.
bool PdvVendaResumoController::podeEmitirNotaFiscal() const {
    return (!notaFiscal_ || notaFiscalCancelada()) && mostraOpcaoNotaFiscal() && !vendaExcluida();
}

bool PdvVendaResumoController::mostrarImprimirDanfeNotaFiscal() const {
    return notaFiscal_ && notaFiscal_->modelo == EnumModelo::NFe;
}

// The DANFE is offered only for an authorised NF-e; that is what podeCancelarNotaFiscal tests.
bool PdvVendaResumoController::podeImprimirDanfeNotaFiscal() const {
    return mostrarImprimirDanfeNotaFiscal() && podeCancelarNotaFiscal();
}

// True exactly when the note is authorised. podeImprimirDanfeNotaFiscal and podeImprimirVenda rely
// on it too, so a further rule for cancelling added here would also restrict printing.
bool PdvVendaResumoController::podeCancelarNotaFiscal() const {
    return pdv_venda_resumo_controller::em(notaFiscal_, EnumSituacaoNotaFiscal::autorizada);
}

// The cases are taken in order: a deleted sale never prints, one without a note always does, and
// an offline note prints whatever its situation. Any other note must be authorised. A note id
// whose note was not found gives false.
bool PdvVendaResumoController::podeImprimirVenda() const {
    if (vendaExcluida()) return false;
    if (venda_.idNotaFiscal.isEmpty()) return true;
    if (notaFiscal_ && notaFiscal_->offline) return true;
    return podeCancelarNotaFiscal();
}

// Only an NFC-e can be replaced by an NF-e, so the whole group of options depends on the model of
// the sale's note.
bool PdvVendaResumoController::mostraOpcoesNotaFiscalSubstituta() const {
    return notaFiscal_ && notaFiscal_->modelo == EnumModelo::NFCe;
}

bool PdvVendaResumoController::notaFiscalSubstitutaCancelada() const {
    return pdv_venda_resumo_controller::em(notaFiscalSubstituta_, EnumSituacaoNotaFiscal::cancelada);
}

bool PdvVendaResumoController::notaFiscalSubstitutaLoteEmProcessamento() const {
    return pdv_venda_resumo_controller::em(notaFiscalSubstituta_, EnumSituacaoNotaFiscal::loteEmProcessamento);
}

// A missing, cancelled or undefined replacement leaves room for a new one, while a batch in
// processing does not. Whether notes are enabled is not looked at here;
// validarEmissaoNotaFiscalSubstituta refuses in that case.
bool PdvVendaResumoController::podeEmitirNotaFiscalSubstituta() const {
    using namespace pdv_venda_resumo_controller;
    return mostraOpcoesNotaFiscalSubstituta() &&
           (!notaFiscalSubstituta_ || em(notaFiscalSubstituta_, S::cancelada) || em(notaFiscalSubstituta_, S::indefinida)) &&
           !vendaExcluida();
}

bool PdvVendaResumoController::podeCancelarNotaFiscalSubstituta() const {
    return pdv_venda_resumo_controller::em(notaFiscalSubstituta_, EnumSituacaoNotaFiscal::autorizada);
}

// A composition counts once, however many items it has. With two compositions holding five items
// between them and one loose item, the result is 3.
int PdvVendaResumoController::qtdItens() const {
    int n = int(venda_.composicoes.size());
    for (const VendaItemDto& item : venda_.itens)
        if (item.idVendaItemComposicao.isEmpty()) ++n;
    return n;
}
