/*
 * Keeps the list of returned items and decides what may enter it. Loading, adding, removing and
 * replacing end in notify, on which the list widget rebuilds its rows; load clears the changed
 * mark, adding and removing set it. A voucher takes two calls, buscarCupomTroca for the checks and
 * then adicionarItemDevolvidoCupomTroca, which repeats none of them. The product search works with
 * positions in the counter's list, so index and list must belong together.
 */
#include "app/modules/pdv/submodules/venda/submodules/devolucao/controllers/pdv_devolucao_controller.h"

#include "app/modules/pdv/submodules/cupom_troca/services/cupom_troca_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store_factory.h"
#include "app/modules/produto/utils/busca_por_palavras.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

PdvDevolucaoController::PdvDevolucaoController(std::shared_ptr<IVendaService> vendaService,
                                               std::shared_ptr<CupomTrocaService> cupomTrocaService, Balcao balcao,
                                               QObject* parent)
    : ObservableStore(parent),
      vendaService_(std::move(vendaService)),
      cupomTrocaService_(std::move(cupomTrocaService)),
      balcao_(std::move(balcao)) {}

// The list handed in is the starting point against which later changes count, hence the cleared
// mark.
void PdvDevolucaoController::load(VendaItemDevolvidoStores itens) {
    alterado_ = false;
    itensDevolvidos_ = std::move(itens);
    notify();
}

namespace pdv_devolucao_controller {

// Accepts a null product and answers false, which lets filtrar pass on the null it gets for a
// position outside the list.
bool vendidoSozinho(const ProdutoPdv& produto) {
    return produto && produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::normal;
}

}  // namespace pdv_devolucao_controller

QList<ProdutoPdv> PdvDevolucaoController::produtos() const {
    QList<ProdutoPdv> normais;
    if (balcao_.produtos)
        for (const ProdutoPdv& produto : balcao_.produtos())
            if (pdv_devolucao_controller::vendidoSozinho(produto)) normais << produto;
    return normais;
}

QList<ProdutoPdv> PdvDevolucaoController::filtrar(const QString& texto) {
    using pdv_devolucao_controller::vendidoSozinho;
    if (texto.isEmpty() || !balcao_.produtos) return {};
    // The counter's own list and index, read together: a reload of its products replaces both.
    const QList<ProdutoPdv> lista = balcao_.produtos();
    const IndiceBuscaProdutos* indice = balcao_.indice ? balcao_.indice() : nullptr;
    if (!indice) {
        // Positions from an index built on another list would name the wrong products, so the list
        // it was built from is kept and compared before reuse.
        if (!indiceProprio_ || listaIndexada_ != lista) {
            indiceProprio_.emplace(lista);
            listaIndexada_ = lista;
        }
        indice = &*indiceProprio_;
    }
    const auto produto = [&lista](int posicao) { return posicao >= 0 && posicao < lista.size() ? lista[posicao] : nullptr; };
    const QString semAcentos = removerAcentos(texto);
    QList<ProdutoPdv> achados;
    for (const int posicao : indice->comCodigoBarras(semAcentos))
        if (const ProdutoPdv p = produto(posicao); vendidoSozinho(p)) achados << p;
    // Products not sold alone were dropped before this count, so a barcode shared by one of them
    // and one normal product still gives a single hit. With none or several, the hits are
    // discarded and the words decide.
    if (achados.size() == 1) return achados;
    achados.clear();
    const QStringList palavras = BuscaPorPalavras::palavras(semAcentos);
    if (palavras.isEmpty()) return {};
    for (const int posicao : indice->comTodasAsPalavras(palavras))
        if (const ProdutoPdv p = produto(posicao); vendidoSozinho(p)) achados << p;
    return achados;
}

void PdvDevolucaoController::adicionarItemDevolvido(const ProdutoPdvDto& produto, double precoVenda, double quantidade) {
    itensDevolvidos_ << VendaItemDevolvidoStoreFactory::novo(balcao_.idVenda ? balcao_.idVenda() : QString(), produto,
                                                             precoVenda, quantidade);
    alterado_ = true;
    notify();
}

CupomTrocaDto PdvDevolucaoController::buscarCupomTroca(const QString& codigoBarras) const {
    const CupomTrocaDto cupom = cupomTrocaService_->getCupomTrocaByCodigoBarras(codigoBarras);
    const QString id = cupom.base ? cupom.base->id : QString();
    // Runs before the sale service is asked, since a voucher just added to this list is known only
    // here. Items without a voucher are passed over, so their id is never compared.
    for (const auto& item : itensDevolvidos_)
        if (item->temCupom() && item->idCupomTroca == id) throw AppException(QStringLiteral("Cupom já utilizado."));
    if (cupom.base && cupom.base->isDeleted()) throw AppException(QStringLiteral("Cupom inválido."));
    if (vendaService_->verificaCupomUtilizado(id)) throw AppException(QStringLiteral("Cupom já utilizado."));
    return cupom;
}

void PdvDevolucaoController::adicionarItemDevolvidoCupomTroca(const CupomTrocaDto& cupom) {
    const std::optional<VendaItemDto> linha = cupomTrocaService_->getVendaItemCupom(cupom.idVendaItem);
    // The quantity comes from the voucher and is handed over beside the sale line.
    if (linha)
        itensDevolvidos_ << VendaItemDevolvidoStoreFactory::novoByCupomTroca(
            cupom.base ? cupom.base->id : QString(), cupom.quantidade, balcao_.idVenda ? balcao_.idVenda() : QString(), *linha);
    alterado_ = true;
    notify();
}

void PdvDevolucaoController::removerItemDevolvido(const VendaItemDevolvidoStore& item) {
    // The id is copied because the argument may be the very item that removeIf destroys.
    const QString id = item.base.id;
    itensDevolvidos_.removeIf([&id](const std::shared_ptr<VendaItemDevolvidoStore>& i) { return i->base.id == id; });
    alterado_ = true;
    notify();
}

void PdvDevolucaoController::editarItemDevolvido(std::shared_ptr<VendaItemDevolvidoStore> item) {
    for (auto& atual : itensDevolvidos_)
        if (atual->base.id == item->base.id) {
            // The pointer is empty after this move, so the loop must not go round again: its
            // comparison would read through null. The item keeps its place in the list.
            atual = std::move(item);
            notify();
            return;
        }
}
