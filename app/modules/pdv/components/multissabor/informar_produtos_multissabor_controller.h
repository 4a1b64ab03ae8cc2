#pragma once

#include <QCoroTask>
#include <QPointer>
#include <memory>

#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_service.h"
#include "app/shared/stores/observable_store.h"
#include "app/shared/time/app_timer.h"

class PdvController;

// The state of one opening of the flavour chooser: the flavours offered with their search, the
// picks in picking order (a flavour may be picked more than once) and their running total.
// Confirming builds the line of the counter's sale: one item per pick, joined in a composed
// line priced by the product's rule when there are two or more.
class InformarProdutosMultissaborController : public ObservableStore {
    Q_OBJECT

public:
    InformarProdutosMultissaborController(std::shared_ptr<ProdComposicaoService> composicaoService,
                                          PdvController* pdv, QObject* parent = nullptr);

    // The product and one candidate per flavour row (quantity 1), the search emptied.
    void abrir(ProdutoPdv produto, VendaItemStores candidatos);

    const ProdutoPdv& prodMultissabor() const { return produto_; }
    const VendaItemStores& itensMultissabor() const { return itens_; }
    const VendaItemStores& saboresOriginais() const { return originais_; }
    const VendaItemStores& saboresFiltrados() const { return filtrados_; }
    double valorTotalMultissabor() const { return valorTotal_; }
    bool showTextField() const { return showTextField_; }
    const QString& textoBusca() const { return textoBusca_; }
    // 0 for no limit.
    int limiteSabores() const;
    double qtdTotalAdicionada() const;
    bool podeInserirSabores() const;
    // How many picks are of that flavour's product.
    double qtdDoSabor(const QString& idProduto) const;

    // A pick of a copy of the candidate under an identity of its own.
    void adicionarSabor(const std::shared_ptr<VendaItemStore>& candidato);
    // Drops the first pick of the candidate's product.
    void removerSabor(const std::shared_ptr<VendaItemStore>& candidato);
    double calcularValorTotalMultissabor();
    // Hiding the search after a filter shows every flavour again.
    void setSearch(bool visivel);
    // Every candidate whose folded description holds each folded word of `texto`.
    void filtrar(const QString& texto);
    // `filtrar` 300 ms after the last call.
    void filtrarComDebounce(const QString& texto);
    // Refuses no pick, a pick without price and more picks than the limit.
    void validate() const;
    // Asks the required add-ons, then puts the picks in the sale. False when the add-on
    // dialog was not confirmed: nothing was added and the picks stay.
    QCoro::Task<bool> save();

private:
    std::shared_ptr<ProdComposicaoService> composicaoService_;
    QPointer<PdvController> pdv_;
    ProdutoPdv produto_;
    VendaItemStores itens_;
    VendaItemStores originais_;
    VendaItemStores filtrados_;
    double valorTotal_ = 0;
    bool showTextField_ = false;
    QString textoBusca_;
    QString textoPendente_;
    AppTimer debounce_;
};
