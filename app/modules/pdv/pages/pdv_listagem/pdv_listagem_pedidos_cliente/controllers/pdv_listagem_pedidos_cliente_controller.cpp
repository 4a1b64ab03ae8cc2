/*
 * Loads a customer's orders together with the products they name, and turns one of them into a new
 * sale at current prices. After load has filled the orders and the product index, the other
 * methods look products up there, where a missing entry means a deleted product. A copy goes
 * through three steps: atualizarVenda builds the new sale and sets refused lines aside, pendencia
 * words what would be lost, and concluirCopia removes what cannot be sold. The warning and
 * strike-through checks judge the lines of the old order without changing them. The counter's
 * stock setting is asked through a callback, not stored.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_pedidos_cliente/controllers/pdv_listagem_pedidos_cliente_controller.h"

#include <QPointer>
#include <QSet>
#include <cmath>

#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

namespace pdv_listagem_pedidos_cliente_controller {

// Bound arguments per read, well under SQLite's limit however long an order is.
constexpr int kIdsPorLeitura = 500;

// Only the live products the orders' lines and multi-flavour groups name, not the catalogue:
// a shop of hundreds of thousands of products opens the screen as fast as one of ten.
QList<ProdutoDto> produtosDosPedidos(const ProdutoService& produtos, const QList<VendaDto>& pedidos) {
    QStringList ids;
    QSet<QString> vistos;
    // The list keeps the ids in the order first met and the set makes the duplicate test cheap.
    // Empty ids are skipped.
    const auto incluir = [&](const QString& id) {
        if (!id.isEmpty() && !vistos.contains(id)) {
            vistos.insert(id);
            ids << id;
        }
    };
    for (const VendaDto& pedido : pedidos) {
        for (const VendaItemDto& item : pedido.itens) incluir(item.idProduto);
        for (const VendaItemComposicaoDto& composicao : pedido.composicoes) incluir(composicao.idProduto);
    }
    QList<ProdutoDto> lidos;
    // With 1200 ids the reads start at 0, 500 and 1000, and the last takes the remaining 200,
    // since mid() stops at the end of the list. Without ids nothing is read.
    for (int i = 0; i < ids.size(); i += kIdsPorLeitura) lidos << produtos.getByListIds(ids.mid(i, kIdsPorLeitura));
    return lidos;
}

}  // namespace pdv_listagem_pedidos_cliente_controller

PdvListagemPedidosClienteController::PdvListagemPedidosClienteController(Servicos servicos, Contador contador,
                                                                         QObject* parent)
    : ObservableStore(parent), s_(std::move(servicos)), contador_(std::move(contador)) {}

// Without a counter callback the answer is false, so stock plays no part.
bool PdvListagemPedidosClienteController::apenasProdutosComEstoque() const {
    return contador_.apenasProdutosComEstoque && contador_.apenasProdutosComEstoque();
}

QCoro::Task<> PdvListagemPedidosClienteController::load(QString idCliente) {
    QPointer<PdvListagemPedidosClienteController> self(this);
    set(loading_, true);
    // The read fills these lists away from the UI thread, so they are not members: the screen
    // keeps its old data meanwhile, and the read has somewhere to write even if the controller is
    // destroyed.
    auto vendas = std::make_shared<QList<VendaDto>>();
    auto produtos = std::make_shared<QList<ProdutoDto>>();
    const Servicos s = s_;
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and the lists it fills with it.
    std::function<void()> leitura = [s, idCliente, vendas, produtos] {
        *vendas = s.vendaService->getVendasPorCliente(idCliente);
        *produtos = pdv_listagem_pedidos_cliente_controller::produtosDosPedidos(*s.produtoService, *vendas);
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(leitura));
    // Has to come before any member is touched. If the controller is gone, the result and a
    // possible failure are both dropped.
    if (!self) co_return;
    // What was read stays, even when the products could not be.
    vendas_ = *vendas;
    produtos_ = *produtos;
    // The index holds positions in `produtos_`, so entries from an earlier load would point at the
    // wrong product. A product without a base record gets no entry and then counts as deleted.
    indiceProdutos_.clear();
    for (int i = 0; i < produtos_.size(); ++i)
        if (produtos_[i].base) indiceProdutos_.insert(produtos_[i].base->id, i);
    loading_ = false;
    notify();
    // Thrown last, so that the wait is over and the listeners have been told before the caller
    // sees the failure.
    if (falha) std::rethrow_exception(falha);
}

// The pointer leads into `produtos_`, so it must not be kept across a load, which replaces that
// list.
const ProdutoDto* PdvListagemPedidosClienteController::produto(const QString& idProduto) const {
    const auto i = indiceProdutos_.constFind(idProduto);
    return i == indiceProdutos_.cend() ? nullptr : &produtos_[*i];
}

QList<VendaItemDto> PdvListagemPedidosClienteController::sabores(const VendaItemComposicaoDto& composicao,
                                                                 const VendaDto& pedido) const {
    QList<VendaItemDto> lista;
    const QString id = composicao.base.id;
    for (const VendaItemDto& item : pedido.itens)
        if (item.idVendaItemComposicao == id) lista << item;
    return lista;
}

void PdvListagemPedidosClienteController::atualizarComplemento(VendaItemComplementoItemDto& complemento) {
    // Groups stay cached as long as the controller lives, so later copies use the prices of the
    // first read.
    auto grupo = complementos_.constFind(complemento.idComplemento);
    if (grupo == complementos_.cend()) {
        const std::optional<ProdComplementoDto> lido = s_.prodComplementoService->getById(complemento.idComplemento);
        // A group read once is not read again; one not found is asked for next time.
        if (!lido) return;
        grupo = complementos_.insert(complemento.idComplemento, lido);
    }
    // Items are matched by description, and the first match gives the price. If none matches, or
    // the group was not found, the complement keeps the price it had in the order.
    for (const ProdComplementoItemDto& item : (*grupo)->itens)
        if (item.descricao == complemento.descricao) {
            complemento.preco = item.preco;
            return;
        }
}

PdvListagemPedidosClienteController::VendaAtualizada PdvListagemPedidosClienteController::atualizarVenda(
    const VendaDto& pedido) {
    // Filled field by field: what is not assigned here keeps its default and is not carried over
    // from the old order.
    VendaDto nova;
    nova.base = pedido.base;
    nova.observacao = pedido.observacao;
    nova.tipoVenda = pedido.tipoVenda;
    nova.versao = pedido.versao;
    nova.entregador = pedido.entregador;
    nova.vendaCancelada = false;
    nova.quantidadeRateio = 1;
    nova.descontoPercentual = 0;
    VendaAtualizada params;
    // Asked once, so one answer holds for all the lines of this copy.
    const bool comEstoque = apenasProdutosComEstoque();
    QSet<QString> grupos;
    for (const VendaItemDto& original : pedido.itens) {
        if (original.cancelado) continue;
        VendaItemDto copia = original.clone();
        // The shares belong to the old order's payments and must not follow the line into a new
        // sale.
        copia.vendaItemPagamentoParcelas.clear();
        for (VendaItemComplementoItemDto& complemento : copia.vendaItemComplementoItems)
            if (complemento.base.dataHoraDeletado.isNull()) atualizarComplemento(complemento);
        // With the stock setting on and a quantity of 0, a plain line is refused while the same
        // product as a flavour stays. A product that was not found is refused in either case. The
        // refused copy keeps its group id, which concluirCopia needs.
        const ProdutoDto* p = produto(copia.idProduto);
        const bool sabor = !copia.idVendaItemComposicao.isEmpty();
        // Flavours are never refused for stock.
        if (!p || (comEstoque && !(p->qtdEstoque > 0) && !sabor)) {
            params.itensRemovidos << copia;
            continue;
        }
        // From here on the line is worth what the product costs today, and old discounts are
        // cleared. A line ordered at 10 with a discount of 2 and now priced at 12 is copied at 12
        // without discount.
        copia.descricao = p->descricao;
        copia.unidade = p->prodUnidade.descricao;
        copia.casasDecimaisUnidade = p->prodUnidade.numeroCasasDecimais.value_or(0);
        copia.precoCustoUnitario = p->precoCusto;
        copia.outrosCustosUnitario = p->outrosCustos;
        copia.margem = p->margem;
        copia.valorUnitario = p->precoVenda;
        copia.descontoPercentual = 0;
        copia.descontoReais = 0;
        copia.informadoDescontoPercentualOuReais = false;
        if (sabor) grupos.insert(copia.idVendaItemComposicao);
        nova.itens << copia;
    }
    // One copy of each multi-flavour group, its shares cleared: the order's own stays as it was.
    for (const VendaItemComposicaoDto& composicao : pedido.composicoes) {
        // A group is copied only if at least one of its flavours was kept; otherwise it would
        // enter the sale with no lines.
        if (!grupos.contains(composicao.base.id)) continue;
        VendaItemComposicaoDto copia = composicao;
        copia.vendaItemPagamentoParcelas.clear();
        copia.descontoPercentual = 0;
        copia.descontoReais = 0;
        nova.composicoes << copia;
    }
    params.venda = VendaStoreFactory::fromDto(nova);
    return params;
}

// No value means the copy loses nothing and needs no question. Prices 10 and 5 with no refused
// line give none. Prices 10 and 0 give the "some products" text with a count of 1, and a single
// line at 0 gives the "cannot be copied" text with a count of 0.
std::optional<PdvListagemPedidosClienteController::Pendencia> PdvListagemPedidosClienteController::pendencia(
    const VendaAtualizada& params, bool apenasComEstoque) {
    bool zerado = false;
    int copiaveis = 0;
    for (const auto& item : params.venda->itens()) {
        if (item->valorUnitario() == 0) zerado = true;
        if (item->valorUnitario() > 0) ++copiaveis;
    }
    if (params.itensRemovidos.isEmpty() && !zerado) return std::nullopt;
    QString texto;
    if (!apenasComEstoque)
        texto = copiaveis == 0 ? QStringLiteral("Neste pedido todos os produtos foram deletados ou estão com o valor zerado.\n"
                                                "O pedido não poderá ser copiado.")
                               : QStringLiteral("Este pedido possui produtos que foram deletados ou estão com o valor zerado.\n"
                                                "Estes produtos não serão copiados.");
    else
        texto = copiaveis == 0
                    ? QStringLiteral("Neste pedido todos os produtos foram deletados, estão com o valor zerado ou estão sem "
                                     "estoque.\nO pedido não poderá ser copiado.")
                    : QStringLiteral("Este pedido possui produtos que foram deletados, estão com o valor zerado ou não possui "
                                     "estoque.\nEstes produtos não serão copiados.");
    return Pendencia{texto, copiaveis};
}

// Changes the sale inside `params`. It relies on the refused lines gathered by atualizarVenda, so
// it takes that result and not a sale built elsewhere.
void PdvListagemPedidosClienteController::concluirCopia(VendaAtualizada& params) {
    VendaStore& venda = *params.venda;
    VendaItemStores itens;
    for (const auto& item : venda.itens())
        if (item->valorUnitario() != 0) itens << item;
    // A flavour left out never reached the copied group: its group is known by the record.
    QSet<QString> gruposIncompletos;
    for (const VendaItemDto& item : params.itensRemovidos)
        if (!item.idVendaItemComposicao.isEmpty()) gruposIncompletos.insert(item.idVendaItemComposicao);
    // A group is sold whole or not at all. If one of three flavours was refused or has no price,
    // the other two leave the sale with it.
    for (const auto& composicao : VendaItemComposicaoStore::composicoesDe(itens)) {
        bool incompleta = gruposIncompletos.contains(composicao->base.id);
        // Looks at the group's own lines, because the unpriced ones have already been left out of
        // `itens`.
        for (const auto& sabor : composicao->itens())
            if (sabor->valorUnitario() == 0) incompleta = true;
        if (incompleta) {
            VendaItemStores restantes;
            // Groups are compared by identity, so plain lines and lines of other groups stay. The
            // loop's groups were gathered before it began, so replacing `itens` does not disturb
            // it.
            for (const auto& item : itens)
                if (item->composicao != composicao) restantes << item;
            itens = restantes;
        } else if (contador_.recalcularItensMultissabor) {
            // Only complete groups are recalculated, as their flavours now carry current prices.
            contador_.recalcularItensMultissabor(*composicao);
        }
    }
    venda.setItens(itens);
}

bool PdvListagemPedidosClienteController::temSaboresDeletados(const VendaItemComposicaoDto& composicao,
                                                              const VendaDto& pedido) const {
    for (const VendaItemDto& sabor : sabores(composicao, pedido))
        if (!produto(sabor.idProduto)) return true;
    return false;
}

// A deleted flavour has no price to judge and is passed over; temSaboresDeletados answers for it.
bool PdvListagemPedidosClienteController::temSaboresComPrecosZerado(const VendaItemComposicaoDto& composicao,
                                                                    const VendaDto& pedido) const {
    for (const VendaItemDto& sabor : sabores(composicao, pedido))
        if (const ProdutoDto* p = produto(sabor.idProduto); p && p->precoVenda == 0) return true;
    return false;
}

// From 10.00 to 10.02 the difference rounds to 2 and does not count; to 10.03 it gives 3 and does.
// The direction of the change is irrelevant, and deleted flavours are passed over.
bool PdvListagemPedidosClienteController::temSaboresComPrecoAlterado(const VendaItemComposicaoDto& composicao,
                                                                     const VendaDto& pedido) const {
    // In cents: a move of exactly two cents does not count, whatever the doubles' last bits say.
    for (const VendaItemDto& sabor : sabores(composicao, pedido))
        if (const ProdutoDto* p = produto(sabor.idProduto);
            p && std::llround(std::abs(sabor.valorUnitario - p->precoVenda) * 100) > 2)
            return true;
    return false;
}

// The checks run in order and the first that applies is the only one shown. An empty text means
// there is nothing to warn about. For a flavour line the whole group is judged, so all lines of a
// group get the same warning.
QString PdvListagemPedidosClienteController::aviso(const VendaItemDto& item, const VendaDto& pedido) const {
    if (!item.idVendaItemComposicao.isEmpty()) {
        for (const VendaItemComposicaoDto& composicao : pedido.composicoes) {
            if (composicao.base.id != item.idVendaItemComposicao) continue;
            if (!produto(composicao.idProduto)) return QStringLiteral("Este produto foi deletado.");
            if (temSaboresDeletados(composicao, pedido)) return QStringLiteral("Este produto tem sabores deletados.");
            if (temSaboresComPrecosZerado(composicao, pedido)) return QStringLiteral("Este produto tem sabores com preço zerado.");
            if (temSaboresComPrecoAlterado(composicao, pedido))
                return QStringLiteral("Este produto tem sabores com preço alterado.");
        }
        return {};
    }
    const ProdutoDto* p = produto(item.idProduto);
    if (!p) return QStringLiteral("Este produto foi deletado.");
    // Unlike flavours, a plain line has no tolerance: any difference counts. It also comes before
    // stock, so a product both repriced and out of stock only reports the price.
    if (p->precoVenda != item.valorUnitario) return QStringLiteral("O prec\u0327o deste item foi alterado.");
    if (apenasProdutosComEstoque() && !(p->qtdEstoque > 0)) return QStringLiteral("Este produto está sem estoque.");
    return {};
}

// Follows the order of aviso: a line out of stock is struck only if its price is unchanged,
// because otherwise the warning speaks of the price. A line of a multi-flavour group is never
// struck, even if its product was deleted.
bool PdvListagemPedidosClienteController::riscado(const VendaItemDto& item) const {
    if (!item.idVendaItemComposicao.isEmpty()) return false;
    const ProdutoDto* p = produto(item.idProduto);
    return !p || (apenasProdutosComEstoque() && !(p->qtdEstoque > 0) && p->precoVenda == item.valorUnitario);
}
