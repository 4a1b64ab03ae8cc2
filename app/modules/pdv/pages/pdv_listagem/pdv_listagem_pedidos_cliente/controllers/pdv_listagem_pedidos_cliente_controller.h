#pragma once

#include <QCoroTask>
#include <QHash>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"
#include "app/shared/stores/observable_store.h"

class IVendaService;
class ProdComplementoService;
class ProdutoService;
class VendaItemComposicaoStore;
class VendaStore;

// A customer's last orders and the copy of one into the sale at the counter, with today's
// product data and prices. The listed orders never change: a copy is built from their records.
class PdvListagemPedidosClienteController : public ObservableStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IVendaService> vendaService;
        std::shared_ptr<ProdutoService> produtoService;
        std::shared_ptr<ProdComplementoService> prodComplementoService;
    };

    // What the copy takes from the counter that opened the page: its only-with-stock setting
    // and its recomputation of a multi-flavour line from the products it loaded.
    struct Contador {
        std::function<bool()> apenasProdutosComEstoque;
        std::function<void(VendaItemComposicaoStore&)> recalcularItensMultissabor;
    };

    // The refreshed copy of an order, and the items left out of it (their product gone, or
    // out of stock where the counter sells only what is in stock).
    struct VendaAtualizada {
        std::shared_ptr<VendaStore> venda;
        QList<VendaItemDto> itensRemovidos;
    };

    // What "COPIAR ITENS" asks before it copies: nothing, or the "Pedido incompleto" dialog.
    struct Pendencia {
        QString texto;
        // Items that will be copied; none means only "OK", which copies nothing.
        int copiaveis = 0;
    };

    explicit PdvListagemPedidosClienteController(Servicos servicos, Contador contador = Contador(), QObject* parent = nullptr);
    void setContador(Contador contador) { contador_ = std::move(contador); }

    // The customer's last finished orders, newest first, and the live products they name, read
    // on a worker.
    QCoro::Task<> load(QString idCliente);
    VendaAtualizada atualizarVenda(const VendaDto& pedido);
    static std::optional<Pendencia> pendencia(const VendaAtualizada& params, bool apenasComEstoque);
    // Leaves out what may not be copied (unpriced items, multi-flavour lines with a flavour
    // unpriced or left out) and recomputes the remaining multi-flavour lines.
    void concluirCopia(VendaAtualizada& params);

    bool temSaboresDeletados(const VendaItemComposicaoDto& composicao, const VendaDto& pedido) const;
    bool temSaboresComPrecosZerado(const VendaItemComposicaoDto& composicao, const VendaDto& pedido) const;
    bool temSaboresComPrecoAlterado(const VendaItemComposicaoDto& composicao, const VendaDto& pedido) const;
    // The warning of an item line of an order; empty without one.
    QString aviso(const VendaItemDto& item, const VendaDto& pedido) const;
    // Whether the line is drawn struck through (its product gone or out of stock).
    bool riscado(const VendaItemDto& item) const;

    bool loading() const { return loading_; }
    const QList<VendaDto>& vendas() const { return vendas_; }
    const QList<ProdutoDto>& produtos() const { return produtos_; }
    bool apenasProdutosComEstoque() const;

private:
    const ProdutoDto* produto(const QString& idProduto) const;
    QList<VendaItemDto> sabores(const VendaItemComposicaoDto& composicao, const VendaDto& pedido) const;
    void atualizarComplemento(VendaItemComplementoItemDto& complemento);

    Servicos s_;
    Contador contador_;
    bool loading_ = false;
    QList<VendaDto> vendas_;
    QList<ProdutoDto> produtos_;
    QHash<QString, int> indiceProdutos_;
    QHash<QString, std::optional<ProdComplementoDto>> complementos_;
};
