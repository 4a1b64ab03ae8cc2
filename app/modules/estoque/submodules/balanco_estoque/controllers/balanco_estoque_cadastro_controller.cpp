/*
 * Runs the editing of one stock count: it holds the count's store, changes its groups and lines,
 * and hands its record to the service to be saved or deleted. The product load, the save and the
 * deletion run off the interface thread as coroutines, which then bring the outcome back to the
 * caller. The store's change signal is passed on as this controller's own, so a view can listen to
 * one object even when the store is replaced. `load` comes before the uncounted check, which works
 * on the products it loaded.
 */
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_cadastro_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_rotas.h"
#include "app/modules/estoque/submodules/balanco_estoque/factories/balanco_estoque_store_factory.h"
#include "app/modules/produto/factories/produto_store_factory.h"
#include "app/modules/produto/submodules/prod_grupo/dtos/grupo_selecionar_callbacks.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace balanco_estoque_cadastro_controller {

// The picker's choice as the count's groups: only the ticked ones.
GrupoBalancoEstoqueStores gruposMarcados(const GruposSelecionar& escolhidos) {
    GrupoBalancoEstoqueStores grupos;
    // A row whose group has no base record still gives a group, with a null id.
    for (const auto& linha : escolhidos)
        if (linha->selecionado())
            grupos << std::make_shared<GrupoBalancoEstoqueStore>(linha->grupo.base ? linha->grupo.base->id : QString(),
                                                                 linha->grupo.descricao, true);
    return grupos;
}

}  // namespace balanco_estoque_cadastro_controller

BalancoEstoqueCadastroController::BalancoEstoqueCadastroController(std::shared_ptr<BalancoEstoqueService> service,
                                                                   AppController* app, QObject* parent)
    : QObject(parent), service_(std::move(service)), app_(app) {
    // Starting on a blank count means `balanco_` is set from here on; the other methods use it
    // without a null check.
    setBalanco(BalancoEstoqueStoreFactory::novo());
}

void BalancoEstoqueCadastroController::setBalanco(std::shared_ptr<BalancoEstoqueStore> balanco) {
    // The old store may live on with another owner, so its connections to this object are cut
    // first; otherwise its later changes would be announced as this count's.
    if (balanco_) disconnect(balanco_.get(), nullptr, this, nullptr);
    balanco_ = std::move(balanco);
    connect(balanco_.get(), &ObservableStore::changed, this, &BalancoEstoqueCadastroController::changed);
    emit changed();
}

void BalancoEstoqueCadastroController::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit changed();
}

BalancoEstoqueItemStores BalancoEstoqueCadastroController::itensAdicionados() const {
    BalancoEstoqueItemStores vivos;
    // A stored line that was removed is still in the store with its deletion mark, so it is
    // skipped here.
    for (const auto& item : balanco_->itens())
        if (!item->isDeleted()) vivos << item;
    return vivos;
}

QStringList BalancoEstoqueCadastroController::idsGrupos() const {
    QStringList ids;
    for (const auto& grupo : balanco_->grupos()) ids << grupo->id();
    return ids;
}

QStringList BalancoEstoqueCadastroController::idsProdutosContados() const {
    QStringList ids;
    // The product of a deleted line counts as uncounted again. A product on two live lines gives
    // its id twice.
    for (const auto& item : balanco_->itens())
        if (!item->isDeleted() && item->produto() && !item->produto()->base().id.isEmpty()) ids << item->produto()->base().id;
    return ids;
}

bool BalancoEstoqueCadastroController::existeProdutosSemContagem() const {
    // A finished count answers false without asking the service.
    if (!balancoAguardandoFinalizacao()) return false;
    return service_->existeProdutosNaoAdicionados(idsGrupos(), idsProdutosContados());
}

QCoro::Task<> BalancoEstoqueCadastroController::load(std::shared_ptr<BalancoEstoqueStore> balanco) {
    // Becomes null if the controller is destroyed during the wait, so members are touched after
    // `co_await` only once this is checked.
    QPointer<BalancoEstoqueCadastroController> self(this);
    setLoading(true);
    if (balanco) setBalanco(std::shared_ptr<BalancoEstoqueStore>(balanco->clone()));
    // The lambda holds its own share of the service, which keeps it alive for the worker even if
    // the controller goes away.
    std::function<void()> carregar = [service = service_] { service->carregarProdutos(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(carregar));
    // With the controller gone there is no state to update, and a failure of the load ends here.
    if (!self) co_return;
    // The state is reset before the failure is thrown, so a failed load does not leave the
    // controller in loading.
    setLoading(false);
    formChanged = false;
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> BalancoEstoqueCadastroController::carregarGrupos() {
    QPointer<BalancoEstoqueCadastroController> self(this);
    GrupoSelecionarDto dto;
    dto.titulo = QStringLiteral("Grupos");
    dto.subtitulo = QStringLiteral(
        "O sistema notificará caso informe um produto que não esteja em um dos grupos selecionados.\n"
        "Além disso, exibirá os produtos que possuem estoque e não foram contados.");
    // The ticked groups of the count go along as the picker's current choice.
    for (const auto& grupo : balanco_->grupos()) {
        if (!grupo->selecionado()) continue;
        auto linha = std::make_shared<GrupoSelecionarStore>(grupo->toProdGrupoDto());
        linha->setSelecionado(true);
        dto.gruposMarcados << linha;
    }
    // One ticked row is enough to pass; with none the exception carries the message for the
    // operator.
    const GrupoSelecionarOnSave onSave = [](const GruposSelecionar& exibidos) -> std::optional<bool> {
        for (const auto& linha : exibidos)
            if (linha->selecionado()) return true;
        throw AppException(QStringLiteral("Selecione ao menos um grupo."));
    };
    // Every group ticked is no group at all: the count then covers groups made later too.
    const GrupoSelecionarOnValidate onValidate =
        [](const GruposSelecionar& escolhidos, const GruposSelecionar& todos) -> std::optional<GruposSelecionar> {
        GruposSelecionar marcados;
        for (const auto& linha : escolhidos)
            if (linha->selecionado()) marcados << linha;
        // With 5 groups in all, 5 ticked give an empty list, while 4 ticked give those 4.
        if (marcados.size() == todos.size()) return GruposSelecionar();
        return marcados;
    };
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)},
                                 {QStringLiteral("onValidate"), QVariant::fromValue(onValidate)}};
    const RouteResult aberta = Modular::instance().pushNamed(QStringLiteral("/prod_grupo/selecionar"), argumentos);
    const RouteAnswer resposta = co_await aberta;
    // A picker closed without an answer, or with one of another type, leaves the groups and the
    // changed flag as they were.
    if (!self || !resposta || !resposta->canConvert<GruposSelecionar>()) co_return;
    balanco_->setGrupos(balanco_estoque_cadastro_controller::gruposMarcados(resposta->value<GruposSelecionar>()));
    formChanged = true;
}

void BalancoEstoqueCadastroController::adicionarProduto(const ProdutoDto& produto, double quantidade) {
    BaseStoreFields base(Uuid::v1());
    auto copia = std::shared_ptr<ProdutoStore>(ProdutoStoreFactory::fromDto(produto));
    // The counted quantity goes before the previous stock: a product with 10 in stock, counted as
    // 7, makes a line with 7 and 10.
    balanco_->adicionarItem(
        std::make_shared<BalancoEstoqueItemStore>(std::move(base), balanco_->base().id, copia, quantidade, produto.qtdEstoque));
    formChanged = true;
}

void BalancoEstoqueCadastroController::removerProduto(const BalancoEstoqueItemStore& item) {
    // Lines are matched by id, so `item` need not be the very object held in the list.
    for (const auto& linha : balanco_->itens()) {
        if (linha->base().id != item.base().id) continue;
        if (linha->base().dataHoraCriado.isNull())
            balanco_->removerItem(*linha);
        else
            linha->deletar();
        // Leaving at the first match also keeps the loop from going on over a list that
        // `removerItem` has just changed.
        break;
    }
    formChanged = true;
}

QCoro::Task<BalancoEstoqueDto> BalancoEstoqueCadastroController::salvarOuFinalizar(bool finalizar) {
    QPointer<BalancoEstoqueCadastroController> self(this);
    const EnumStatusBalancoEstoque anterior = balanco_->status();
    const bool alteradoAntes = formChanged;
    // Set before `toDto`, so that the record sent to the service carries the new status.
    balanco_->setStatus(finalizar ? EnumStatusBalancoEstoque::finalizado : EnumStatusBalancoEstoque::pendente);
    // Cleared before the wait: an edit made while the save runs sets it again, and a successful
    // save leaves that mark in place.
    formChanged = false;
    const std::optional<OperadorSimple> operador = app_ ? app_->operadorSimple() : std::nullopt;
    BalancoEstoqueDto copia = balanco_->toDto();
    copia.operador = operador;
    auto gravado = std::make_shared<BalancoEstoqueDto>();
    // The worker gets a copy of the record and never touches the store. Its answer comes back
    // through the shared `gravado`, as the callable itself returns nothing.
    std::function<void()> salvar = [service = service_, copia, gravado] { *gravado = service->saveOrUpdate(copia); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(salvar));
    // Without the controller the caller still gets the saved record or the failure; only the state
    // kept here is left alone.
    if (!self) {
        if (falha) std::rethrow_exception(falha);
        co_return *gravado;
    }
    if (falha) {
        balanco_->setStatus(anterior);
        formChanged = alteradoAntes;
        std::rethrow_exception(falha);
    }
    // The local operator record replaces the returned one only when both have the same id; another
    // operator in the answer is kept.
    if (operador && gravado->operador && gravado->operador->idOperador == operador->idOperador) gravado->operador = operador;
    salvo_ = *gravado;
    if (gravado->base) balanco_->marcarGravado(gravado->base->dataHoraCriado);
    co_return *gravado;
}

QCoro::Task<BalancoEstoqueDto> BalancoEstoqueCadastroController::excluir() {
    // The record is taken before the wait and no member is used after it, so no check that the
    // controller still exists is needed.
    BalancoEstoqueDto balanco = balanco_->toDto();
    std::function<void()> apagar = [service = service_, balanco] { service->excluir(balanco); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(apagar));
    if (falha) std::rethrow_exception(falha);
    // The service received its own copy, so the time is filled in here; one already present is
    // kept.
    if (balanco.base && balanco.base->dataHoraDeletado.isNull()) balanco.base->dataHoraDeletado = BaseDtoTime::now();
    co_return balanco;
}
