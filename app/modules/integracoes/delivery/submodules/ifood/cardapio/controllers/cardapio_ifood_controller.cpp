/*
 * Turns the changed ticks of the menu screen into stored flags and starts the menu run, both on a
 * worker thread. salvar collects the changed products and passes them to salvarProdutos, which
 * checks and queues them when the base is centralised and then writes the flags. Failures on the
 * worker are rethrown to whoever awaits.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/controllers/cardapio_ifood_controller.h"

#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace cardapio_ifood_controller {
namespace {

// The marketplace shows each flavour by its detailed description: a pizza whose flavour has
// none cannot be sold there.
void verificarSabores(const ProdComposicaoItemService& composicaoItens, const ProdutoDto& produto) {
    for (const ProdComposicaoItemDto& sabor : composicaoItens.getByProdutoComposicao(produto.base->id)) {
        // A flavour whose product was not loaded is passed over. Trimming makes a description of
        // blanks count as missing.
        if (!sabor.produtoItem || !sabor.produtoItem->descricaoDetalhada.trimmed().isEmpty()) continue;
        throw AppException(QStringLiteral("Preencha a descrição detalhada do sabor \"") + sabor.produtoItem->descricao +
                           QStringLiteral("\" para venda no iFood."));
    }
}

// The worker's exception comes back as a value and is rethrown after the wait, so the awaiting
// caller can catch it as usual.
QCoro::Task<> noTrabalhador(std::function<void()> trabalho) {
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
    if (falha) std::rethrow_exception(falha);
}

}  // namespace
}  // namespace cardapio_ifood_controller

CardapioIFoodController::CardapioIFoodController(Servicos servicos)
    : s_(std::move(servicos)), context_(std::make_shared<SincronizacaoIFoodContext>()) {}

void CardapioIFoodController::salvarProdutos(const Servicos& s, const QList<ProdutoDto>& alterados) {
    if (alterados.isEmpty()) return;
    if (s.baseCentralizadaAtiva()) {
        for (const ProdutoDto& produto : alterados) {
            const bool multissabor = produto.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor;
            // Checked before this product is queued, but in the same loop: products earlier in the
            // list are queued already when this throws.
            if (multissabor && produto.vendidoNoIFood) cardapio_ifood_controller::verificarSabores(*s.composicaoItens, produto);
            if (!s.gerarSincronizacaoIFood) continue;
            if (multissabor) {
                // A multi-flavour product is queued by its subgroup; without one, nothing is
                // queued for it.
                if (produto.prodSubgrupo.base) s.gerarSincronizacaoIFood(QStringLiteral("prod_subgrupo"), produto.prodSubgrupo.base->id);
            } else {
                s.gerarSincronizacaoIFood(QStringLiteral("produto"), produto.base->id);
            }
        }
    }
    // Reached only when no check threw, so a refused pizza holds back the flags of the whole list.
    s.produtos->updateVendidoNoIFood(alterados);
}

QCoro::Task<> CardapioIFoodController::salvar(ProdutosSelecionar linhas) {
    const QList<ProdutoDto> alterados =
        produtosModificados(linhas, [](ProdutoDto& produto, bool selecionado) { produto.vendidoNoIFood = selecionado; });
    // Works on copies of the services and products, so the worker touches neither the controller
    // nor the rows.
    std::function<void()> trabalho = [servicos = s_, alterados] { salvarProdutos(servicos, alterados); };
    QCoro::Task<> gravacao = cardapio_ifood_controller::noTrabalhador(std::move(trabalho));
    co_await std::move(gravacao);
    // Skipped when the save threw, so the rows still count as changed and can be saved again.
    for (const auto& linha : linhas) linha->selecionadoInicial = linha->selecionado();
}

QCoro::Task<> CardapioIFoodController::sincronizarProdutosIFood() {
    std::function<void()> run = [servico = s_.sincronizacao, context = context_] { servico->sincronizar(*context); };
    QCoro::Task<> sincronizacao = cardapio_ifood_controller::noTrabalhador(std::move(run));
    co_await std::move(sincronizacao);
}

// Nothing in this class resets the flag, so a cancelled run needs setCancel(false) before the
// next.
void CardapioIFoodController::setCancel(bool cancelado) { context_->cancelado = cancelado; }
