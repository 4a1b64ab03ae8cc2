#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/stores/entrada_item_store.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/services/entrada_nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/services/produto_fornecedor_service.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/produto/submodules/prod_unidade/services/prod_unidade_service.h"
#include "app/shared/stores/observable_store.h"

// One invoice line on the product card: the product it stands for (a new one made from the
// line until it is tied), the supplier's link and the quantity received in the product's own
// unit. Tying, untying, registering and saving the quantity go through the entry's service
// off the interface thread, and then the entry's line takes the product, the link, the
// quantity and the unit cost they give. A failure leaves the line as it was.
class ProdutoNotaFiscalController : public ObservableStore {
    Q_OBJECT
public:
    // What the operator chose to do with a line the card shows: nothing yet, register a new
    // product from it, or tie it to a product already registered.
    enum class Opcao { nenhuma, cadastrar, vincular };

    ProdutoNotaFiscalController(std::shared_ptr<EntradaNotaFiscalCompraService> service,
                                std::shared_ptr<ProdUnidadeService> unidades, std::shared_ptr<ProdGrupoService> grupos,
                                std::shared_ptr<ProdutoFornecedorService> produtosFornecedor, QObject* parent = nullptr);

    bool formChanged() const { return formChanged_; }
    Opcao opcao() const { return opcao_; }
    const std::shared_ptr<ProdutoStore>& produto() const { return produto_; }
    const std::optional<ProdutoFornecedorDto>& produtoFornecedor() const { return produtoFornecedor_; }
    double quantidade() const { return quantidade_; }
    const std::shared_ptr<EntradaItemStore>& entradaItem() const { return item_; }

    // Computed values.
    // The product is not a registered one yet.
    bool produtoNaoEncontradoVisible() const;
    int numeroCasasDecimaisQuantidade() const;
    QString quantidadeProdutoEntradaDisplay() const;
    QString quantidadeProdutoNotaFiscalDisplay() const;
    QString unidadeProdutoNotaFiscalDisplay() const;

    // Actions. A quantity of 0 on a registered unit takes that unit's decimals.
    void setQuantidade(double quantidade);
    void setFormChanged(bool changed) { set(formChanged_, changed); }
    void setOpcao(Opcao opcao) { set(opcao_, opcao); }
    void setProduto(std::shared_ptr<ProdutoStore> produto);
    void setProdutoFornecedor(std::optional<ProdutoFornecedorDto> link);

    // Shows the line: its product (or one made from it), link and quantity.
    void setEntradaItemStore(std::shared_ptr<EntradaItemStore> item);

    // "Cadastrar produto": a fresh product from the line with the unit named as the line's
    // taxable unit and the shop's only group (with its only subgroup), read off the
    // interface thread; the card then edits it.
    QCoro::Task<> cadastrar();
    // "Selecionar produto cadastrado" with the product chosen: ties the line to it through
    // the supplier's link of that product and taxable unit, found as the automatic matching
    // finds it (none when it is the product already shown), the quantity converted by that link.
    QCoro::Task<> vincularProduto(ProdutoDto escolhido);
    // Unties the line: the line's GTIN leaves the product, the link goes and the line returns
    // to its taxable quantity.
    QCoro::Task<> desvincularProduto();
    // "Salvar": registers the product (while registering) or stores the quantity's factor in
    // the link; the line takes the quantity and the unit cost it gives.
    QCoro::Task<> salvar();

    // The group chosen while registering: a subgroup of another group gives way to the
    // group's only subgroup, else to none; true when the subgroup must then be chosen.
    bool escolherGrupo(const ProdGrupoDto& grupo);
    // "Subgrupo não está associado ao grupo" for a subgroup of another group.
    void escolherSubgrupo(const ProdSubgrupoDto& subgrupo);
    void escolherUnidade(const ProdUnidadeDto& unidade);

    // Every observable and computed value by name, one per line.
    QString toString() const;

private:
    std::shared_ptr<ProdutoStore> criarProdutoDaNota() const;
    // The line's record carrying the card's quantity, as the service takes it.
    EntradaItemDto itemComQuantidade(double quantidade) const;
    // The line takes the product, the quantity and the unit cost they give.
    void atualizarItem(double quantidade);

    std::shared_ptr<EntradaNotaFiscalCompraService> service_;
    std::shared_ptr<ProdUnidadeService> unidades_;
    std::shared_ptr<ProdGrupoService> grupos_;
    std::shared_ptr<ProdutoFornecedorService> produtosFornecedor_;
    std::shared_ptr<EntradaItemStore> item_;
    std::shared_ptr<ProdutoStore> produto_;
    std::optional<ProdutoFornecedorDto> produtoFornecedor_;
    double quantidade_ = 0;
    int numeroCasasDecimais_ = 0;
    bool formChanged_ = false;
    Opcao opcao_ = Opcao::nenhuma;
};
