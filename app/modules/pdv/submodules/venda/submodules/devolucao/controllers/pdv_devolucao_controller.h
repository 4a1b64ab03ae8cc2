#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/cupom_troca/dtos/cupom_troca_dto.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"
#include "app/modules/pdv/utils/indice_busca_produtos.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"
#include "app/shared/stores/observable_store.h"

class CupomTrocaService;
class IVendaService;

// The returned items of the counter's sale while the returns page is open: products handed
// back freely (at a typed price and quantity) or through an exchange voucher, whose checks
// run in order: already in this list, deleted, already used by a stored return.
class PdvDevolucaoController : public ObservableStore {
    Q_OBJECT
public:
    // What the controller reads of the counter: its sale's id, its loaded products and the
    // index it searches them by (positions as in that list). Without an index the controller
    // builds its own on the first search.
    struct Balcao {
        std::function<QString()> idVenda;
        std::function<QList<ProdutoPdv>()> produtos;
        std::function<const IndiceBuscaProdutos*()> indice{};
    };

    PdvDevolucaoController(std::shared_ptr<IVendaService> vendaService, std::shared_ptr<CupomTrocaService> cupomTrocaService,
                           Balcao balcao, QObject* parent = nullptr);

    void load(VendaItemDevolvidoStores itens);

    const VendaItemDevolvidoStores& itensDevolvidos() const { return itensDevolvidos_; }
    bool alterado() const { return alterado_; }
    void setAlterado() { alterado_ = true; }
    // Where the list of returned items is scrolled to: the page builds a new list on every
    // change of layout, and each takes it from here.
    int posicaoLista() const { return posicaoLista_; }
    void setPosicaoLista(int posicao) { posicaoLista_ = posicao; }

    // The counter's products that are sold alone (no multi-flavour ones).
    QList<ProdutoPdv> produtos() const;
    // The product search of the returns among those: nothing for an empty text; the one
    // product carrying the text as a barcode, when exactly one does; else those whose
    // description holds every word, accents and case ignored, in list order.
    QList<ProdutoPdv> filtrar(const QString& texto);

    void adicionarItemDevolvido(const ProdutoPdvDto& produto, double precoVenda, double quantidade);
    // The voucher with this barcode, once its checks pass; else their message.
    CupomTrocaDto buscarCupomTroca(const QString& codigoBarras) const;
    // The voucher's sale line as a returned item; a line no longer there adds nothing.
    void adicionarItemDevolvidoCupomTroca(const CupomTrocaDto& cupom);
    void removerItemDevolvido(const VendaItemDevolvidoStore& item);
    // In place of the item with the same id; nothing without one. Leaves `alterado` as it was.
    void editarItemDevolvido(std::shared_ptr<VendaItemDevolvidoStore> item);

private:
    std::shared_ptr<IVendaService> vendaService_;
    std::shared_ptr<CupomTrocaService> cupomTrocaService_;
    Balcao balcao_;
    VendaItemDevolvidoStores itensDevolvidos_;
    bool alterado_ = false;
    int posicaoLista_ = 0;
    // Built only without the counter's index, and rebuilt when its list is another.
    std::optional<IndiceBuscaProdutos> indiceProprio_;
    QList<ProdutoPdv> listaIndexada_;
};
