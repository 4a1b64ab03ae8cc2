/*
 * Holds the product being registered, fills it with defaults, saves it and runs the searches for
 * unit, group and subgroup. Service calls go through OffUiThread on copied data, and the product
 * store is changed only after the wait, back in the coroutine. Product changes and the loading
 * flag are both announced by the same changed signal. Failures reach the caller as exceptions,
 * while a cancelled search is an empty optional.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/cadastro_produto_entrada_manual_controller.h"

#include <QPointer>

#include "app/modules/produto/factories/produto_store_factory.h"
#include "app/modules/produto/submodules/prod_subgrupo/prod_subgrupo_busca_module.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

CadastroProdutoEntradaManualController::CadastroProdutoEntradaManualController(std::shared_ptr<ProdUnidadeService> unidades,
                                                                               std::shared_ptr<ProdGrupoService> grupos,
                                                                               std::shared_ptr<ProdutoService> produtos,
                                                                               AbrirRota abrirRota, QObject* parent)
    : QObject(parent),
      unidades_(std::move(unidades)),
      grupos_(std::move(grupos)),
      produtos_(std::move(produtos)),
      abrirRota_(std::move(abrirRota)) {
    // Gives the controller a blank product from the start, so the other methods use produto_
    // without a null test.
    setProduto(ProdutoStoreFactory::novo());
}

// Swaps the product and moves the signal connection along with it. The argument must not be null,
// as it is connected at once.
void CadastroProdutoEntradaManualController::setProduto(std::shared_ptr<ProdutoStore> produto) {
    // Others may still hold the old product; without this its later changes would go on being
    // announced as if they were the current one's.
    if (produto_) disconnect(produto_.get(), nullptr, this, nullptr);
    produto_ = std::move(produto);
    connect(produto_.get(), &ObservableStore::changed, this, &CadastroProdutoEntradaManualController::changed);
    emit changed();
}

void CadastroProdutoEntradaManualController::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit changed();
}

// Takes the text by value because a coroutine outlives the caller's expression, and a reference
// could dangle after the wait.
QCoro::Task<> CadastroProdutoEntradaManualController::load(QString texto) {
    QPointer<CadastroProdutoEntradaManualController> self(this);
    setLoading(true);
    texto = texto.trimmed();
    // Text made only of digits becomes a barcode and other text the description: " 789 " is
    // trimmed and stored as code 789, while "Suco 1L" becomes a description. Done before the
    // reading, so it survives a failure.
    if (StringExtension::isOnlyNumber(texto))
        produto_->adicionarCodigoBarras(std::make_shared<ProdCodBarrasStore>(std::nullopt, texto, produto_->base().id));
    else if (!texto.isEmpty())
        produto_->setDescricao(texto);
    // Shared holders let the reading function write its results where this coroutine finds them
    // after the wait.
    auto unidade = std::make_shared<std::optional<ProdUnidadeDto>>();
    auto grupo = std::make_shared<std::optional<ProdGrupoDto>>();
    std::function<void()> ler = [unidades = unidades_, grupos = grupos_, unidade, grupo] {
        *unidade = unidades->getUnidadePadrao();
        *grupo = grupos->getGrupoPadrao();
    };
    // The failure comes back as a value instead of being thrown here, so loading can be switched
    // off before it is passed on.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    if (!falha) {
        if (*grupo) {
            produto_->setProdGrupo(ProdGrupoStoreFactory::fromDto(**grupo));
            if ((*grupo)->prodSubgrupos.size() == 1)
                produto_->setProdSubgrupo(ProdSubgrupoStoreFactory::fromDto((*grupo)->prodSubgrupos.first()));
        }
        if (*unidade) produto_->setProdUnidade(ProdUnidadeStoreFactory::fromDto(**unidade));
        produto_->setOrigemMercadoria(OrigemMercadoriaDto::values().first());
    }
    // Has to precede the rethrow, or a failed read would leave the dialog on its spinner.
    setLoading(false);
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> CadastroProdutoEntradaManualController::salvarProduto() {
    QPointer<CadastroProdutoEntradaManualController> self(this);
    // A snapshot taken before the wait, so the service works on plain data and not on the live
    // store. The same object then receives the service's answer.
    auto salvo = std::make_shared<ProdutoDto>(produto_->toDto());
    std::function<void()> salvar = [produtos = produtos_, salvo] { *salvo = produtos->saveOrUpdate(*salvo); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(salvar));
    if (falha) std::rethrow_exception(falha);
    // Reached only on success, so a failed save keeps the product as typed. The new store carries
    // whatever the service returned, and setProduto announces it.
    if (self) setProduto(ProdutoStoreFactory::fromDto(*salvo));
}

namespace cadastro_produto_entrada_manual_controller {

template <typename Dto>
std::optional<Dto> escolha(const RouteAnswer& resposta) {
    // No answer and an answer of another type both count as nothing chosen.
    if (!resposta || !resposta->canConvert<Dto>()) return std::nullopt;
    return resposta->value<Dto>();
}

}  // namespace cadastro_produto_entrada_manual_controller

QCoro::Task<std::optional<ProdUnidadeDto>> CadastroProdutoEntradaManualController::selecionarUnidade() {
    // Calling an empty std::function would throw, so without a route opener the search behaves as
    // if it had been cancelled.
    if (!abrirRota_) co_return std::nullopt;
    const RouteAnswer resposta = co_await abrirRota_(kRotaUnidade, {});
    co_return cadastro_produto_entrada_manual_controller::escolha<ProdUnidadeDto>(resposta);
}

QCoro::Task<std::optional<ProdGrupoDto>> CadastroProdutoEntradaManualController::selecionarGrupo() {
    if (!abrirRota_) co_return std::nullopt;
    const RouteAnswer resposta = co_await abrirRota_(kRotaGrupo, {});
    co_return cadastro_produto_entrada_manual_controller::escolha<ProdGrupoDto>(resposta);
}

QCoro::Task<std::optional<ProdSubgrupoDto>> CadastroProdutoEntradaManualController::selecionarSubgrupo(ProdGrupoDto grupo) {
    if (!abrirRota_) co_return std::nullopt;
    const QVariantMap argumentos{{ProdSubgrupoBuscaModule::kArgGrupo, QVariant::fromValue(grupo)}};
    const RouteAnswer resposta = co_await abrirRota_(kRotaSubgrupo, argumentos);
    const std::optional<ProdSubgrupoDto> subgrupo = cadastro_produto_entrada_manual_controller::escolha<ProdSubgrupoDto>(resposta);
    const QString idGrupo = grupo.base ? grupo.base->id : QString();
    // A subgroup of group B returned for group A is refused with an error. A cancelled search
    // skips the test and returns empty.
    if (subgrupo && subgrupo->idProdGrupo != idGrupo) throw AppException(QStringLiteral("Subgrupo não está associado ao grupo"));
    co_return subgrupo;
}

QString CadastroProdutoEntradaManualController::toString() const {
    // Both values go into one arg call, which replaces them in a single pass, so a percent sign
    // inside the id is not taken for a placeholder.
    return QStringLiteral("produto: %1\nloading: %2")
        .arg(produto_->base().id, loading_ ? QStringLiteral("true") : QStringLiteral("false"));
}
