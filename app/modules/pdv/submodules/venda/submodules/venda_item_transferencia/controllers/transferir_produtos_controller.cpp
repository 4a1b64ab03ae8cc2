/*
 * Holds the state of one move and the rules for changing it. load reads the cards, builds the
 * transfer store from the sale and forwards that store's changed signal, so one connection to the
 * controller sees every change of line or destination. The pode functions state the limits, and
 * the functions that change quantities ask them first, so callers may call without checking.
 * transferirProdutos needs a finished load, a destination and a quantity above 0, then gives the
 * service copies of the lines.
 */
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/controllers/transferir_produtos_controller.h"

#include <QPointer>

#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Fewer than one decimal place means the item is counted in steps of 1; a unit with 3 decimals,
// such as 1.25 kg of meat, is taken whole.
bool porUnidade(const VendaItemStore& item) { return item.casasDecimaisUnidade() < 1; }

}  // namespace

TransferirProdutosController::TransferirProdutosController(std::shared_ptr<IVendaTransferenciaService> transferencias,
                                                           std::shared_ptr<IMesaComandaService> mesasComandas)
    : transferencias_(std::move(transferencias)), mesasComandasService_(std::move(mesasComandas)) {}

TransferirProdutosController::~TransferirProdutosController() = default;

QCoro::Task<> TransferirProdutosController::load(VendaDto venda) {
    QPointer<TransferirProdutosController> self(this);
    // The previous move is cleared before the wait, so nothing of it can be shown or transferred
    // while the new one loads.
    action([&] {
        indexPage_ = 0;
        transferencia_.reset();
        venda_.reset();
        mesasComandas_.clear();
        isLoading_ = true;
        notify();
    });
    std::exception_ptr falha;
    try {
        auto store = VendaStoreFactory::fromDto(venda);
        QList<MesaComandaDto> cards;
        // The reading writes into cards, which lives in this coroutine's frame and is used only
        // after the wait. The service is captured by shared pointer, so it stays alive even if the
        // controller goes.
        AsyncResult<std::exception_ptr> leitura =
            OffUiThread::outcomeOf([servico = mesasComandasService_, &cards] { cards = servico->load(); });
        const std::exception_ptr erroLeitura = co_await std::move(leitura);
        // Nothing of the controller may be touched once it is gone, not even to report the error.
        if (!self) co_return;
        if (erroLeitura) std::rethrow_exception(erroLeitura);
        const QString idVenda = store->base().id;
        QList<MesaComandaDto> oferecidos;
        for (const MesaComandaDto& card : cards) {
            // The comparison is by sale id, not by table number. A card with no sale passes this
            // check and the closing check, and a card with no table passes the blocked one.
            if (card.venda && card.venda->idVenda == idVenda) continue;
            if (card.mesa && card.mesa->bloqueada) continue;
            if (card.venda && card.venda->atendimento.emFechamento) continue;
            oferecidos << card;
        }
        // A sale without table service, or service data without a base, leaves the opening time
        // invalid.
        const QDateTime abertura = venda.atendimento && venda.atendimento->base ? venda.atendimento->base->dataHoraCriado
                                                                                : QDateTime();
        VendaItemTransferenciaStores linhas;
        for (const auto& item : store->itensNaoCancelados())
            linhas << std::make_shared<VendaItemTransferenciaStore>(VendaItemTransferenciaStore::Campos{
                .idVendaOriginal = idVenda,
                .idVendaItem = item->base().id,
                .item = item,
                .dataHoraAberturaVendaOriginal = abertura,
                .qtd = 0,
                .operacao = EnumOperacaoTransferencia::transferenciaItens});
        action([&] {
            venda_ = store;
            mesasComandas_ = oferecidos;
            transferencia_ = std::make_shared<VendaTransferenciaStore>(idVenda, linhas);
            // A quantity or destination change in the inner store is sent on as the controller's
            // own change. The connection ends with that store, so a new load does not leave the
            // old one signalling.
            connect(transferencia_.get(), &ObservableStore::changed, this, &ObservableStore::changed);
            notify();
        });
    } catch (...) {
        // Kept rather than thrown at once, because the loading flag must fall on failure too; the
        // caller gets the error afterwards.
        falha = std::current_exception();
    }
    setIsLoading(false);
    if (falha) std::rethrow_exception(falha);
}

// The checks run in this order, so a missing destination is reported before a missing quantity. A
// service failure reaches the caller as the same exception.
QCoro::Task<> TransferirProdutosController::transferirProdutos() {
    if (!transferencia_)
        throw AppException(QStringLiteral("É necessário aguardar o carregamento dos componentes para transferência."));
    if (!transferencia_->destino()) throw AppException(QStringLiteral("É necessário selecionar um destino."));
    if (transferencia_->qtdTotalSelecionada() == 0)
        throw AppException(QStringLiteral("É necessário selecionar pelo menos um item para realizar a transferência."));
    VendaItemTransferenciaStores copias;
    // Lines at 0 are copied too, so the service receives the full list. The copies keep its writes
    // to a line away from the ones on screen, though both share the item.
    for (const auto& linha : transferencia_->itens()) copias << linha->clone();
    AsyncResult<std::exception_ptr> fim = OffUiThread::outcomeOf(
        [servico = transferencias_, copias, destino = *transferencia_->destino()] { servico->transferirItens(copias, destino); });
    const std::exception_ptr falha = co_await std::move(fim);
    if (falha) std::rethrow_exception(falha);
}

bool TransferirProdutosController::travada(const VendaItemTransferenciaStore& linha) {
    return linha.item() && linha.item()->temPagamentoVinculado();
}

// Lines are matched by the id of their composed line and keep the list's order. A plain item, or
// no load yet, gives an empty list.
VendaItemTransferenciaStores TransferirProdutosController::linhasDaComposicao(const VendaItemTransferenciaStore& linha) const {
    VendaItemTransferenciaStores linhas;
    if (!transferencia_ || !linha.item() || !linha.item()->composicao) return linhas;
    const QString id = linha.item()->composicao->base.id;
    for (const auto& outra : transferencia_->itens())
        if (outra->item() && outra->item()->composicao && outra->item()->composicao->base.id == id) linhas << outra;
    return linhas;
}

bool TransferirProdutosController::primeiraDaComposicao(const VendaItemTransferenciaStore& linha) const {
    const VendaItemTransferenciaStores linhas = linhasDaComposicao(linha);
    // Compares addresses, so the argument must be a line held by the transfer store; a clone of
    // the first line would not count as first.
    return linhas.isEmpty() || linhas.first().get() == &linha;
}

// Gives 0 for a plain item, whose quantity is read from the line itself.
double TransferirProdutosController::qtdComposicao(const VendaItemTransferenciaStore& linha) const {
    double total = 0;
    for (const auto& l : linhasDaComposicao(linha)) total += l->qtd();
    return total;
}

bool TransferirProdutosController::temItemTravado() const {
    if (!transferencia_) return false;
    for (const auto& linha : transferencia_->itens())
        if (travada(*linha)) return true;
    return false;
}

bool TransferirProdutosController::podeAdicionar(const VendaItemTransferenciaStore& linha) const {
    // With 3 units in the sale, a line at 2 may still grow and one at 3 may not.
    return linha.item() && !travada(linha) && linha.qtd() < linha.item()->qtd();
}

bool TransferirProdutosController::podeRemover(const VendaItemTransferenciaStore& linha) const {
    return linha.item() && !travada(linha) && linha.qtd() > 0;
}

void TransferirProdutosController::adicionar(VendaItemTransferenciaStore& linha) {
    if (!podeAdicionar(linha)) return;
    const VendaItemStore& item = *linha.item();
    // The minimum stops at what the sale has: from 2 of 2.5 units the next step gives 2.5, not 3.
    // An item not counted in units goes from 0 to 1.25 kg in one step.
    linha.setQtd(porUnidade(item) ? std::min(linha.qtd() + 1, item.qtd()) : item.qtd());
}

void TransferirProdutosController::remover(VendaItemTransferenciaStore& linha) {
    if (!podeRemover(linha)) return;
    // The maximum stops at 0, so removing from 0.5 gives 0 and not -0.5.
    linha.setQtd(porUnidade(*linha.item()) ? std::max(linha.qtd() - 1, 0.0) : 0);
}

void TransferirProdutosController::adicionarComposicao(const VendaItemTransferenciaStore& primeira) {
    // The given line decides for the group; if it is full or paid, no line of the group changes.
    if (!podeAdicionar(primeira)) return;
    for (const auto& linha : linhasDaComposicao(primeira)) linha->setQtd(linha->item()->qtd());
}

void TransferirProdutosController::removerComposicao(const VendaItemTransferenciaStore& primeira) {
    if (!podeRemover(primeira)) return;
    for (const auto& linha : linhasDaComposicao(primeira)) linha->setQtd(0);
}

bool TransferirProdutosController::podeSelecionarTodos() const {
    // The comparison of totals yields false for an empty list, where both are 0. A paid line
    // counts as available but is not selected, so with one present this stays true after selecting
    // all.
    return transferencia_ && transferencia_->qtdTotalDisponivel() != transferencia_->qtdTotalSelecionada();
}

void TransferirProdutosController::selecionarTodos() {
    if (!podeSelecionarTodos()) return;
    for (const auto& linha : transferencia_->itens())
        if (!travada(*linha) && linha->item()) linha->setQtd(linha->item()->qtd());
}

// A later choice replaces the earlier one; before a load finishes the call does nothing.
void TransferirProdutosController::escolherDestino(const MesaComandaDto& destino) {
    if (transferencia_) transferencia_->setDestino(destino);
}
