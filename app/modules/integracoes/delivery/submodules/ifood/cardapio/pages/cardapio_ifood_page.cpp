/*
 * Builds the product-selection page that edits which products are sold on iFood. criar gives
 * ProdutoModule a save callback and a ProdutoSelecionarDto whose aposSalvar starts
 * atualizarCardapio, which asks for confirmation and then runs the synchronisation. The callbacks
 * share ownership of the controller, so it lives as long as they do.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/pages/cardapio_ifood_page.h"

#include <QPointer>
#include <QWidget>

#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/components/confirmacao_sincronizar_cardapio_dialog.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/components/ifood_helper.h"
#include "app/modules/produto/produto_module.h"

namespace cardapio_ifood_page {
namespace {

// The question after the save and, when answered "ATUALIZAR", the run under the runner's
// dialogs; the next run starts uncancelled however this one ended.
QCoro::Task<> atualizarCardapio(std::shared_ptr<CardapioIFoodController> controller, QWidget* pagina) {
    // The page can be destroyed while the question is awaited; the QPointer then reads null and no
    // run starts.
    const QPointer<QWidget> tela(pagina);
    // Held rather than left to propagate, so that the cancel flag is cleared on success and
    // failure alike before the rethrow.
    std::exception_ptr falha;
    try {
        const bool atualizar = co_await ConfirmacaoSincronizarCardapioDialog::show(pagina);
        if (atualizar && tela) {
            std::function<bool()> cancelar = [controller] {
                controller->setCancel(true);
                return true;
            };
            std::function<QCoro::Task<>()> sincronizar = [controller] { return controller->sincronizarProdutosIFood(); };
            QCoro::Task<> execucao = IFoodHelper::executarSincronizacaoIFood(
                tela, std::move(cancelar), controller->sincronizacaoIFoodContext(), std::move(sincronizar));
            co_await std::move(execucao);
        }
    } catch (...) {
        falha = std::current_exception();
    }
    controller->setCancel(false);
    if (falha) std::rethrow_exception(falha);
}

ProdutoSelecionarDto selecao(const std::shared_ptr<CardapioIFoodController>& controller) {
    ProdutoSelecionarDto dto;
    dto.titulo = QStringLiteral("Cardápio iFood");
    dto.subtitulo = QStringLiteral("Selecione os produtos que serão vendidos no iFood.\n"
                                   "O preço de venda do multissabor no iFood será considerado \"Maior preço\".");
    dto.incluirProdutosCompostos = true;
    // The opening tick of each row comes from the product's stored flag.
    dto.marcadoPorProduto = [](const ProdutoDto& produto) { return produto.vendidoNoIFood; };
    dto.plataformaVenda = EnumPlataformaVenda::iFood;
    dto.precoDoMultissabor = true;
    // The controller is passed by value, so the coroutine frame keeps its own reference while
    // suspended, whatever happens to this lambda.
    dto.aposSalvar = [controller](QWidget* pagina) { return atualizarCardapio(controller, pagina); };
    return dto;
}

}  // namespace
}  // namespace cardapio_ifood_page

QWidget* CardapioIFoodPage::criar(std::shared_ptr<CardapioIFoodController> controller, std::shared_ptr<ProdutoService> produtos) {
    ProdutoSelecionarOnSave salvar = [controller](ProdutosSelecionar linhas) { return controller->salvar(std::move(linhas)); };
    QWidget* pagina = ProdutoModule::paginaSelecionar(std::move(produtos), cardapio_ifood_page::selecao(controller), std::move(salvar));
    pagina->setObjectName(QStringLiteral("CardapioIFoodPage"));
    return pagina;
}
