/*
 * Drives the page of one manual entry: it owns the entry's store, passes line changes to the
 * service and hands finished or deleted entries on to the list controller. The constructor puts a
 * new entry in place, so the other methods can use `entrada_` without a null check. `load` swaps
 * in a stored one only when all its reads succeed, and `setEntrada` moves the signal forwarding
 * along with it.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/entrada_manual_cadastro_controller.h"

#include <QPointer>

#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/sqflite/leituras_simultaneas.h"
#include "pkg_utils/exceptions/app_exception.h"

EntradaManualCadastroController::EntradaManualCadastroController(std::shared_ptr<IEntradaManualService> service,
                                                                 std::shared_ptr<EntradaManualBuscaController> lista,
                                                                 SelecionarFornecedor selecionarFornecedor, QObject* parent)
    : QObject(parent),
      service_(std::move(service)),
      lista_(std::move(lista)),
      selecionarFornecedor_(std::move(selecionarFornecedor)) {
    setEntrada(EntradaFactory::newStore(EnumTipoEntrada::manual));
}

void EntradaManualCadastroController::setEntrada(std::shared_ptr<EntradaStore> entrada) {
    // Without this an earlier entry still held elsewhere would go on raising this controller's
    // `changed`. There is none yet on the call from the constructor.
    if (entrada_) disconnect(entrada_.get(), nullptr, this, nullptr);
    entrada_ = std::move(entrada);
    connect(entrada_.get(), &ObservableStore::changed, this, &EntradaManualCadastroController::changed);
    emit changed();
}

void EntradaManualCadastroController::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit changed();
}

QCoro::Task<> EntradaManualCadastroController::load(std::optional<QString> id) {
    QPointer<EntradaManualCadastroController> self(this);
    setLoading(true);
    // Shared with the worker's function, so the result has an owner on both sides of the wait.
    auto lida = std::make_shared<std::optional<EntradaDto>>();
    // The entry is read while the products load; the page waits for the two, and a read's
    // failure reaches it as it was raised.
    std::function<void()> ler = [service = service_, id, lida] {
        // Part 0 is the products and part 1 the entry. Without an id only one part is asked for,
        // so `*id` is not reached.
        aoMesmoTempo(id ? 2 : 1, [&](qsizetype parte) {
            if (parte == 0)
                service->carregarProdutos();
            else
                *lida = service->getById(*id);
        });
    };
    std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    // Past this point members are used, which a page closed during the read would have destroyed.
    if (!self) co_return;
    // Only a read that ended well but found nothing gets this message; a failure already caught
    // keeps its own.
    if (!falha && id && !*lida) falha = std::make_exception_ptr(AppException(QStringLiteral("Não foi possível buscar a entrada.")));
    if (!falha && *lida) setEntrada(EntradaFactory::fromDto(**lida));
    setLoading(false);
    if (falha) std::rethrow_exception(falha);
}

void EntradaManualCadastroController::adicionarEntradaItem(const ProdutoDto& produto, double precoCusto, double quantidade) {
    service_->adicionarItemEntrada(*entrada_, produto, precoCusto, quantidade);
    // Reached only when the service did not throw, so a refused line leaves the page unmarked.
    formChanged = true;
}

void EntradaManualCadastroController::removerEntradaItem(const EntradaItemStore& item) {
    service_->removerItemEntrada(*entrada_, item);
    formChanged = true;
}

QCoro::Task<std::optional<FornecedorDto>> EntradaManualCadastroController::selecionarFornecedor() {
    // Calling an empty `std::function` would throw, so a missing search answers like one left
    // without a choice.
    if (!selecionarFornecedor_) co_return std::nullopt;
    co_return co_await selecionarFornecedor_();
}

void EntradaManualCadastroController::validarGerenciaCustos() const {
    if (entrada_->itens().isEmpty()) throw AppException(QStringLiteral("Adicione produtos na entrada para continuar."));
    entrada_->validarQuantidades();
}

QCoro::Task<> EntradaManualCadastroController::del() {
    // The entry is turned into a DTO before the work leaves this thread, so the worker does not
    // read the observable store. No member is used after the wait, hence no check here that the
    // controller still lives.
    std::function<void()> excluir = [service = service_, entrada = entrada_->toDto()] { service->deleteEntrada(entrada); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(excluir));
    if (falha) std::rethrow_exception(falha);
}

void EntradaManualCadastroController::notifyOnDataChanged(const EntradaStore& entrada, const QString& idEntradaOld) {
    lista_->notifyOnDataChanged(entrada, idEntradaOld);
}

void EntradaManualCadastroController::notifyOnDataRemoved(const QString& idEntrada) { lista_->notifyOnDataRemoved(idEntrada); }

QString EntradaManualCadastroController::toString() const {
    return QStringLiteral("entrada: %1\nloading: %2").arg(entrada_->base.id, loading_ ? QStringLiteral("true") : QStringLiteral("false"));
}
