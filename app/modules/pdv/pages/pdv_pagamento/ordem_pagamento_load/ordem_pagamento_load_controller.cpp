/*
 * Brings a sale's pending payment order in line with the order service: load() looks it up and
 * imports its payments once it is finalised, removerOrdem() withdraws it. Both wrap their work in
 * a coroutine that execute() runs, which keeps the loading flag, status and error text. Service
 * calls run off the UI thread on DTO copies; the stores are touched only after the coroutine
 * resumes and has checked that the controller still exists.
 */
#include "app/modules/pdv/pages/pdv_pagamento/ordem_pagamento_load/ordem_pagamento_load_controller.h"

#include <QPointer>

#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_transacao_store_factory.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/time/espera_no_relogio.h"
#include "app/shared/utils/logger.h"

namespace {

// The methods a payment order's payment may name, by their exact description.
std::optional<EnumFormaPagamento> formaDaOrdemPagamento(const QString& descricao) {
    // The match is exact, including case and accents. A description outside this list gives
    // nullopt, which importarPagamentos() turns into an error.
    static const EnumFormaPagamento aceitas[] = {
        EnumFormaPagamento::dinheiro,     EnumFormaPagamento::cartaoCredito, EnumFormaPagamento::cartaoDebito,
        EnumFormaPagamento::valeAlimentacao, EnumFormaPagamento::valeRefeicao, EnumFormaPagamento::crediario,
        EnumFormaPagamento::pix,          EnumFormaPagamento::outros,        EnumFormaPagamento::venda,
        EnumFormaPagamento::recebimento,  EnumFormaPagamento::devolucao};
    for (const EnumFormaPagamento forma : aceitas)
        if (EnumFormaPagamentoExtension::descricao(forma) == descricao) return forma;
    return std::nullopt;
}

// Gives the first pending order in list order, or nullptr when none is pending; later pending ones
// are not looked at.
std::shared_ptr<VendaOrdemPagamentoStore> primeiraOrdemPendente(const VendaStore& venda) {
    for (const std::shared_ptr<VendaOrdemPagamentoStore>& ordem : venda.ordensPagamento())
        if (ordem->pendente()) return ordem;
    return nullptr;
}

}  // namespace

OrdemPagamentoLoadController::OrdemPagamentoLoadController(Servicos servicos, QObject* parent)
    : ObservableStore(parent), s_(std::move(servicos)) {
    // A function supplied by the caller is kept. The default reads the device id at each call, not
    // once at construction.
    if (!s_.idDispositivo) s_.idDispositivo = [] { return BaseCentralizadaState::idDispositivo(); };
}

// Runs one step and turns a std::exception into erro_ and a log entry, so callers of load() and
// removerOrdem() see a normal completion even on failure. passo is held by value: its captures
// must live until the awaited coroutine ends. The controller may be destroyed meanwhile, hence the
// self checks.
QCoro::Task<> OrdemPagamentoLoadController::execute(std::function<QCoro::Task<>()> passo) {
    QPointer<OrdemPagamentoLoadController> self(this);
    set(loading_, true);
    set(status_, QStringLiteral("Carregando..."));
    try {
        co_await passo();
    } catch (const std::exception& falha) {
        if (self) set(erro_, ErrorDialog::textOf(falha).remove(QStringLiteral("Exception: ")));
        Logger::saveLogFile(falha);
    }
    if (self) set(loading_, false);
}

// Handles one pending order per call, with three outcomes: no number in the service marks it
// cancelled, a finalised order is imported, and an unfinished one stays pending. A sale without a
// pending order is left as it is.
QCoro::Task<> OrdemPagamentoLoadController::load(std::shared_ptr<VendaStore> venda) {
    QPointer<OrdemPagamentoLoadController> self(this);
    // Each lambda is named before it is awaited: GCC 12 destroys the captures of one written
    // inside an awaited call twice.
    auto passo = [self, venda]() -> QCoro::Task<> {
        if (venda->ordensPagamento().isEmpty()) co_return;
        const std::shared_ptr<VendaOrdemPagamentoStore> pendente = primeiraOrdemPendente(*venda);
        if (!pendente) co_return;
        const std::shared_ptr<IVendaOrdemPagamentoService> servico = self->s_.vendaOrdemPagamentoService;
        auto numero = std::make_shared<std::optional<int>>();
        auto buscada = std::make_shared<OrdemPagamentoDto>();
        // Captures copies and shared results, not the stores, because it runs off the UI thread.
        // numero and buscada are filled there and read after the await.
        auto consulta = [servico, terminais = self->s_.ordemPagamentoConfigPosService, registroVenda = venda->toDto(),
                         registro = pendente->toDto(), numero, buscada] {
            // The pause is inside the worker, so the interface stays responsive during it.
            EsperaNoRelogio::pausar(kEsperaAntesDaConsultaMs);
            *numero = servico->numeroNoServico(registroVenda, registro, terminais.get());
            if (*numero) *buscada = servico->buscarOrdensPagamentoApi(**numero);
        };
        // The worker's failure comes back as a value and is rethrown here, so that it reaches the
        // handler in execute().
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(consulta));
        if (falha) std::rethrow_exception(falha);
        if (!self) co_return;
        if (!*numero) {
            pendente->setStatus(EnumStatusOrdemPagamento::cancelada);
            self->set(self->erro_, QString());
            self->alterarStatus(*pendente);
            co_return;
        }
        // Stored before the search below, which matches by this number: if the service knows the
        // order as 57, the pending store gets 57 and is found when the fetched order also has id
        // 57.
        pendente->idOrdemPagamento = **numero;
        std::shared_ptr<VendaOrdemPagamentoStore> ordem;
        for (const std::shared_ptr<VendaOrdemPagamentoStore>& o : venda->ordensPagamento())
            if (buscada->id && o->idOrdemPagamento == *buscada->id) ordem = o;
        if (!ordem) co_return;
        // A valid finalisation time is what marks the order as finished. The import comes before
        // the status change, so if it throws, the order is not marked as imported.
        if (buscada->dataHoraFinalizada.isValid()) {
            self->importarPagamentos(*venda, *buscada);
            ordem->setStatus(EnumStatusOrdemPagamento::importada);
        } else {
            ordem->setStatus(EnumStatusOrdemPagamento::pendente);
        }
        self->set(self->erro_, QString());
        self->alterarStatus(*ordem);
    };
    co_await execute(std::move(passo));
}

// Works in two passes so that an unknown method leaves the sale untouched: if the third payment
// has one, the exception comes before the first is added. Cancelled payments are skipped before
// that check, so their method does not matter. The stored pointers refer to ordem.pagamentos,
// which stays unchanged throughout.
void OrdemPagamentoLoadController::importarPagamentos(VendaStore& venda, const OrdemPagamentoDto& ordem) {
    QList<std::pair<const OrdemPagamentoPagamentoDto*, EnumFormaPagamento>> aImportar;
    for (const OrdemPagamentoPagamentoDto& pagamento : ordem.pagamentos) {
        if (pagamento.dataHoraCancelamento.isValid()) continue;
        const std::optional<EnumFormaPagamento> forma = formaDaOrdemPagamento(pagamento.formaPagamento);
        if (!forma)
            throw AppException(QStringLiteral("Forma de pagamento \"") + pagamento.formaPagamento +
                               QStringLiteral("\" não identificada."));
        aImportar << std::pair{&pagamento, *forma};
    }
    // Looked up once, since the payments share the order's serial. Without a service or a match
    // the terminal's name stays unset, but the serial is still recorded.
    const std::optional<OrdemPagamentoConfigPosDto> pos =
        s_.ordemPagamentoConfigPosService ? s_.ordemPagamentoConfigPosService->getBySerial(ordem.serial) : std::nullopt;
    const QString idVenda = venda.base().id;
    for (const auto& [pagamento, forma] : aImportar) {
        VendaFormaPagamentoStore::Campos c;
        c.base = BaseStoreFields(Uuid::v1());
        c.idVenda = idVenda;
        c.idDispositivo = s_.idDispositivo();
        c.formaPagamento = forma;
        c.valor = pagamento->valor;
        c.modificado = true;
        // A payment without a transaction keeps its card and institution fields unset and gets no
        // transaction store.
        if (pagamento->transacao) {
            const OrdemPamentoTransacaoDto& t = *pagamento->transacao;
            c.bandeiraCartao = EnumBandeiraCartaoHelper::getByValue(t.bandeiraCartao);
            c.cnpjInstituicaoFinanceira = t.cnpjInstituicaoFinanceira;
            c.nomeInstituicaoFinanceira = t.nomeAdquirente;
        }
        c.serialOrdemPagamentoAplicativo = ordem.serial;
        if (pos) c.nomeOrdemPagamentoAplicativo = pos->nome;
        if (pagamento->transacao) {
            const OrdemPamentoTransacaoDto& t = *pagamento->transacao;
            VendaFormaPagamentoTransacaoStore transacao;
            transacao.base = BaseStoreFields(Uuid::v1());
            transacao.idTransacao = t.idTransacaoPOS;
            transacao.codigoAutorizacao = t.codigoAutorizacao;
            transacao.codigoTransacao = t.codigoTransacao;
            transacao.nsuTransacao = t.nsu;
            transacao.tipoParcelamento = t.tipoParcelamentoPos;
            transacao.parcelas = t.parcelas;
            // The acquirer's name also selects the terminal model; an unrecognised name falls back
            // to naoIntegrado.
            transacao.modeloPos = EnumModeloPOSValues::getByDescription(t.nomeAdquirente).value_or(EnumModeloPOS::naoIntegrado);
            // Ties the transaction to the payment through the id generated above, so that id has
            // to be set first.
            transacao.idVendaFormaPagamento = c.base->id;
            transacao.serialPagamentoIntegradoAplicativo = ordem.serial;
            transacao.dataHoraTransacao = pagamento->dataHoraPagamento;
            transacao.serialDispositivo = t.serialDispositivo;
            c.transacao = transacao;
        }
        // Created with the first imported payment, so an order with nothing to import does not
        // give the sale an empty payment store.
        if (!venda.pagamento()) venda.setPagamento(std::make_shared<VendaPagamentoStore>());
        venda.pagamento()->adicionarPagamento(std::make_shared<VendaFormaPagamentoStore>(c));
    }
}

// Removes the order from the service first and changes the sale only if that succeeded. An order
// without a number there is just cancelled locally.
QCoro::Task<> OrdemPagamentoLoadController::removerOrdem(std::shared_ptr<VendaStore> venda) {
    QPointer<OrdemPagamentoLoadController> self(this);
    auto passo = [self, venda]() -> QCoro::Task<> {
        const std::shared_ptr<VendaOrdemPagamentoStore> ordem = primeiraOrdemPendente(*venda);
        if (!ordem) co_return;
        const std::shared_ptr<IVendaOrdemPagamentoService> servico = self->s_.vendaOrdemPagamentoService;
        auto numero = std::make_shared<std::optional<int>>();
        auto remocao = [servico, terminais = self->s_.ordemPagamentoConfigPosService, registroVenda = venda->toDto(),
                        registro = ordem->toDto(), numero] {
            *numero = servico->numeroNoServico(registroVenda, registro, terminais.get());
            if (*numero) servico->removerOrdemPagamentoApi(**numero);
        };
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(remocao));
        if (falha) std::rethrow_exception(falha);
        if (!self) co_return;
        if (*numero) ordem->idOrdemPagamento = **numero;
        // Set before the records are built, so the order DTO handed to the service below already
        // says cancelled.
        ordem->setStatus(EnumStatusOrdemPagamento::cancelada);
        VendaDto registro = venda->toDto();
        // A delivery sale is not saved here; only its order is updated.
        if (!venda->isDelivery()) registro = self->s_.vendaService->saveOrUpdate(registro);
        self->s_.vendaService->atualizarVendaOrdemPagamento(registro, ordem->toDto());
        // The versions from the saved record go back into the open stores, so they do not keep the
        // ones from before the save.
        venda->setVersaoVenda(registro.versao);
        if (venda->atendimento() && registro.atendimento) venda->atendimento()->versao = registro.atendimento->versao;
        self->alterarStatus(*ordem);
    };
    co_await execute(std::move(passo));
}

// Later checks override earlier ones, so cancelled wins over finalised or imported; anything else
// reads "Pendente".
void OrdemPagamentoLoadController::alterarStatus(const VendaOrdemPagamentoStore& ordem) {
    QString texto = QStringLiteral("Pendente");
    if (ordem.finalizada() || ordem.importada()) texto = QStringLiteral("Finalizada");
    if (ordem.cancelada()) texto = QStringLiteral("Excluida");
    set(status_, texto);
}

QString OrdemPagamentoLoadController::toString() const {
    // The multi-argument arg() fills the placeholders in one pass, so a "%1" inside the error text
    // is not replaced.
    return QStringLiteral("status: %1\nloading: %2\nerro: %3\nhasError: %4\nimportada: %5")
        .arg(status_, loading_ ? QStringLiteral("true") : QStringLiteral("false"), erro_,
             hasError() ? QStringLiteral("true") : QStringLiteral("false"),
             importada() ? QStringLiteral("true") : QStringLiteral("false"));
}
