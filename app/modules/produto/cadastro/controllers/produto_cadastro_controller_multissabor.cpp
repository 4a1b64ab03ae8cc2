/*
 * Edits the flavours of a multi-flavour product: switches the section on or off, opens the product
 * selection page and merges its answer into the composition. The page gets the current flavours as
 * ticked rows and hands its rows back through a callback, which reaches the merge if the
 * controller still exists. The merge compares each row's present tick with its initial one, so the
 * rows must keep both. Changes stay in the product store that the form holds.
 */
#include <QPointer>
#include <QSet>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/shared/dtos/uuid.h"

namespace produto_cadastro_controller_multissabor {

// The multi-selection's save: its rows reach the form while the form is still open.
QCoro::Task<> aplicarSeAberto(QPointer<ProdutoCadastroController> controller, ProdutosSelecionar linhas) {
    // QPointer turns null once the controller is destroyed. Both parameters are taken by value, so
    // the coroutine owns them.
    if (controller) controller->aplicarSelecaoMultissabor(linhas);
    co_return;
}

}  // namespace produto_cadastro_controller_multissabor

void ProdutoCadastroController::setMultissaborHabilitado(bool habilitado) {
    setFormChanged(true);
    const std::shared_ptr<ProdutoStore> p = produto();
    p->setMultissaborHabilitado(habilitado);
    // Switching off stops here, so the platform prices turned off earlier are not turned back on.
    if (!habilitado) return;
    // A multi-flavour product is priced from its flavours, on every platform too.
    for (const EnumPlataformaVenda plataforma :
         {EnumPlataformaVenda::catalogoOnline, EnumPlataformaVenda::menuDigital, EnumPlataformaVenda::iFood})
        setUsarPrecoDiferente(plataforma, false);
}

QCoro::Task<> ProdutoCadastroController::selecionarProdutosMultissabor() {
    const std::shared_ptr<ProdutoStore> p = produto();
    ProdutoSelecionarDto dto;
    dto.titulo = QStringLiteral("Produtos");
    dto.subtitulo = QStringLiteral("Selecione os produtos para formar os sabores.");
    if (const std::shared_ptr<ProdMultissaborStore>& multissabor = p->multissabor()) {
        // Both flags are true: ticked now and ticked at the start, so the merge does not add these
        // flavours again. An item without its product has no row to show and is skipped.
        for (const ProdComposicaoItemDto& item : multissabor->produtosComposicao())
            if (item.produtoItem) dto.produtosSelecionados << std::make_shared<ProdutoSelecionarStore>(*item.produtoItem, true, true);
    }
    const ProdutoDto editado = p->toDto();
    dto.produto = editado;
    dto.incluirProdutosCompostos = false;
    dto.produtosIgnorados = QList<ProdutoDto>{editado};
    // Calling an empty std::function would throw, so without a selector the method ends here.
    if (!seletores_.produtos) co_return;
    // A form closed while the page is open drops the page's rows.
    QPointer<ProdutoCadastroController> self(this);
    std::function<QCoro::Task<>(ProdutosSelecionar)> aplicar = [self](ProdutosSelecionar linhas) {
        return produto_cadastro_controller_multissabor::aplicarSeAberto(self, std::move(linhas));
    };
    co_await seletores_.produtos(std::move(dto), std::move(aplicar));
}

void ProdutoCadastroController::aplicarSelecaoMultissabor(const ProdutosSelecionar& linhas) {
    setFormChanged(true);
    const std::shared_ptr<ProdutoStore> p = produto();
    const std::shared_ptr<ProdMultissaborStore> multissabor = p->multissabor();
    if (!multissabor) return;
    QSet<QString> desmarcados;
    for (const auto& linha : linhas)
        if (!linha->selecionado() && linha->produto.base) desmarcados.insert(linha->produto.base->id);
    QList<ProdComposicaoItemDto> itens;
    // Flavours are dropped by product id if their row came back unticked; those the page did not
    // return stay.
    for (const ProdComposicaoItemDto& item : multissabor->produtosComposicao())
        if (!desmarcados.contains(item.idProdutoItem())) itens << item;
    for (const auto& linha : linhas) {
        // A row ticked from the start is already in the list. With Atum and Calabresa stored,
        // unticking Calabresa and ticking Milho gives Atum, Milho.
        if (!linha->selecionado() || linha->selecionadoInicial) continue;
        ProdComposicaoItemDto novo;
        novo.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        novo.idProdutoComposto = p->base().id;
        novo.produtoItem = std::make_shared<const ProdutoDto>(linha->produto);
        novo.qtd = 1;
        itens << novo;
    }
    multissabor->setProdutosComposicao(std::move(itens));
}

// Takes the flavour out of the list at once, so the indices after it move down by one.
void ProdutoCadastroController::removerSabor(int indice) {
    setFormChanged(true);
    const std::shared_ptr<ProdMultissaborStore> multissabor = produto()->multissabor();
    if (!multissabor || indice < 0 || indice >= multissabor->produtosComposicao().size()) return;
    QList<ProdComposicaoItemDto> itens = multissabor->produtosComposicao();
    itens.removeAt(indice);
    multissabor->setProdutosComposicao(std::move(itens));
}
