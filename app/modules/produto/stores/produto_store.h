/*
 * Declares the model behind a product form: one Campos value holds the state, getters read it, and
 * setters write it through set inside action. The plain setters change one field and trigger no
 * linked rule, so callers pick the combined actions when fields must move together. Mutable
 * references to the base fields, lists, prices and photos bypass set and notify. Photos and their
 * selection live outside Campos, and so do not enter the record built by toDto. Copies of the
 * model share most child objects, which makes pointer ownership the thing to watch when changing
 * it.
 */
#pragma once

#include <memory>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/stores/ponto_impressao_config_store.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/enums/enum_origem_calculo_preco_venda.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/stores/prod_ajuste_estoque_store.h"
#include "app/modules/produto/submodules/prod_cod_barras/stores/prod_cod_barras_store.h"
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/stores/prod_multissabor_store.h"
#include "app/modules/produto/submodules/prod_foto/stores/prod_foto_store.h"
#include "app/modules/produto/submodules/prod_grupo/stores/prod_grupo_store.h"
#include "app/modules/produto/submodules/prod_preco_plataforma/stores/prod_preco_plataforma_store.h"
#include "app/modules/produto/submodules/prod_subgrupo/stores/prod_subgrupo_store.h"
#include "app/modules/produto/submodules/prod_unidade/stores/prod_unidade_store.h"

using CodigosBarrasStores = QList<std::shared_ptr<ProdCodBarrasStore>>;
using AjustesEstoqueStores = QList<std::shared_ptr<ProdAjusteEstoqueStore>>;

// The edit model of one product. It ties the fields together (sale price and margin, the
// multi-flavour switch, the effective ICMS values and the CSOSN, the stock decimal places,
// the channels' stock switches) and validates nothing: the screens do before saving.
class ProdutoStore : public ObservableStore {
    Q_OBJECT

public:
    // Everything the model is built with; the constructor stores it unchanged but for the
    // replacements of absent values.
    struct Campos {
        BaseStoreFields base;
        QString descricao;
        // Null means no unit: it adds no decimal places, and toDto leaves the record's unit at its
        // default.
        std::shared_ptr<ProdUnidadeStore> prodUnidade;
        // Not null once the constructor has run; toDto dereferences it without a test.
        std::shared_ptr<ProdSubgrupoStore> prodSubgrupo;
        // May stay null, as the constructor fills in only the subgroup.
        std::shared_ptr<ProdGrupoStore> prodGrupo;
        double precoCusto = 0;
        // A percentage of the cost price, not an amount; outrosCustosReais() gives the amount.
        double outrosCustos = 0;
        // A percentage on top of custoTotal(), so it may exceed 100.
        double margem = 0;
        bool producaoPropria = false;
        bool produtoFinanceiro = false;
        double precoVenda = 0;
        double qtdEstoque = 0;
        // The baseline that valorAjusteEstoque() subtracts from the current stock. It exists in
        // the model only and is not written by toDto.
        double qtdEstoqueInicial = 0;
        double qtdEstoqueMinimo = 0;
        // A pointer to the list, so copying Campos copies the pointer: an entry added through one
        // model appears in its clones too.
        std::shared_ptr<CodigosBarrasStores> codigosBarras;
        std::shared_ptr<AjustesEstoqueStores> ajustesEstoques;
        std::optional<SituacaoTributariaIcmsDto> sitTribIcms;
        // Absent becomes 0 both when the model is built and when the record is made.
        std::optional<double> pRedBcEfetIcms;
        std::optional<double> pAliqEfetIcms;
        std::optional<SituacaoTributariaPisCofinsDto> sitTribPisCofins;
        QString ncm;
        QString exTipi;
        QString cest;
        QString cBenef;
        QString cClassTrib;
        // These four rates stay absent when not given; unlike the effective ICMS values, they
        // reach the record without being replaced by 0.
        std::optional<double> pIbsUf;
        std::optional<double> pRedAliqIbsUf;
        std::optional<double> pCbs;
        std::optional<double> pRedAliqCbs;
        std::optional<OrigemMercadoriaDto> origemMercadoria;
        // Has no setter here: the number is assigned when the product is saved, and the model only
        // carries it.
        std::optional<qint64> codigoProduto;
        bool vendidoNoIFood = false;
        // Also without a setter; it passes from construction to the record unchanged, so saving
        // the form keeps the link.
        QString idProdutoIFood;
        bool vendidoNoCatalogo = false;
        bool exibidoNoMenuDigital = false;
        bool exibidoNoAutoatendimento = false;
        QString descricaoDetalhada;
        // Moves together with multissabor and tipoProdutoComposicao, but only through
        // setMultissaborHabilitado(); their single setters do not keep the three in step.
        bool multissaborHabilitado = false;
        // Present exactly while the product is multi-flavour; shared with the model's copies.
        std::shared_ptr<ProdMultissaborStore> multissabor;
        EnumTipoProdutoComposicao tipoProdutoComposicao = EnumTipoProdutoComposicao::normal;
        // Worked out again when the unit is set, from the stock held at that moment; until then it
        // is the figure the model was built with.
        int numeroCasasDecimaisEstoque = 0;
        // compare() looks at this pointer, not at the contents, so edits inside the shared list do
        // not count as a difference.
        std::shared_ptr<QList<ProdComplementoDto>> complementos;
        QString ingredientes;
        QString modoPreparo;
        bool controleEstoqueProdutoCatalogoOnlineHabilitado = false;
        bool avisoEscassezProdutoCatalogoOnlineHabilitado = false;
        bool controleEstoqueProdutoMenuDigitalHabilitado = false;
        // The list is held by value but its elements are pointers; a plain copy would share the
        // prices, which is why clone() copies them one by one.
        QList<std::shared_ptr<ProdPrecoPlataformaStore>> precosPlataformas;
        std::shared_ptr<PontoImpressaoConfigStore> pontoImpressao;
        std::optional<qint64> codigoProdutoBalancaEtiquetadora;
        // Independent of the number above: switching it off does not clear the number, and setting
        // a number does not switch it on.
        bool codigoProdutoBalancaEtiquetadoraHabilitado = false;
    };

    // Takes the struct by value, so a caller that still needs it can pass a copy, as clone() does,
    // and others can move it in.
    explicit ProdutoStore(Campos campos);

    // Plain fields, replaceable by assignment.
    BaseStoreFields& base() { return c_.base; }
    const BaseStoreFields& base() const { return c_.base; }
    // Shared with the model's copies, as are the barcode and adjustment lists.
    QList<ProdComplementoDto>& complementos() const { return *c_.complementos; }

    // Read access to the fields without a getter of their own, such as the NCM or the detailed
    // description.
    const Campos& campos() const { return c_; }
    const QString& descricao() const { return c_.descricao; }
    const std::shared_ptr<ProdUnidadeStore>& prodUnidade() const { return c_.prodUnidade; }
    const std::shared_ptr<ProdSubgrupoStore>& prodSubgrupo() const { return c_.prodSubgrupo; }
    const std::shared_ptr<ProdGrupoStore>& prodGrupo() const { return c_.prodGrupo; }
    double precoCusto() const { return c_.precoCusto; }
    double outrosCustos() const { return c_.outrosCustos; }
    double margem() const { return c_.margem; }
    double precoVenda() const { return c_.precoVenda; }
    double qtdEstoque() const { return c_.qtdEstoque; }
    double qtdEstoqueInicial() const { return c_.qtdEstoqueInicial; }
    double qtdEstoqueMinimo() const { return c_.qtdEstoqueMinimo; }
    // Const, yet the list can be changed, because only the pointer is const here. A direct append
    // is not announced; adicionarCodigoBarras() does that.
    CodigosBarrasStores& codigosBarras() const { return *c_.codigosBarras; }
    AjustesEstoqueStores& ajustesEstoques() const { return *c_.ajustesEstoques; }
    const std::optional<SituacaoTributariaIcmsDto>& sitTribIcms() const { return c_.sitTribIcms; }
    std::optional<double> pRedBcEfetIcms() const { return c_.pRedBcEfetIcms; }
    std::optional<double> pAliqEfetIcms() const { return c_.pAliqEfetIcms; }
    const std::optional<OrigemMercadoriaDto>& origemMercadoria() const { return c_.origemMercadoria; }
    bool vendidoNoCatalogo() const { return c_.vendidoNoCatalogo; }
    bool exibidoNoMenuDigital() const { return c_.exibidoNoMenuDigital; }
    bool exibidoNoAutoatendimento() const { return c_.exibidoNoAutoatendimento; }
    bool vendidoNoIFood() const { return c_.vendidoNoIFood; }
    bool multissaborHabilitado() const { return c_.multissaborHabilitado; }
    const std::shared_ptr<ProdMultissaborStore>& multissabor() const { return c_.multissabor; }
    EnumTipoProdutoComposicao tipoProdutoComposicao() const { return c_.tipoProdutoComposicao; }
    int numeroCasasDecimaisEstoque() const { return c_.numeroCasasDecimaisEstoque; }
    bool controleEstoqueProdutoCatalogoOnlineHabilitado() const { return c_.controleEstoqueProdutoCatalogoOnlineHabilitado; }
    bool avisoEscassezProdutoCatalogoOnlineHabilitado() const { return c_.avisoEscassezProdutoCatalogoOnlineHabilitado; }
    bool controleEstoqueProdutoMenuDigitalHabilitado() const { return c_.controleEstoqueProdutoMenuDigitalHabilitado; }
    const QList<std::shared_ptr<ProdPrecoPlataformaStore>>& precosPlataformas() const { return c_.precosPlataformas; }
    // For filling or replacing prices in place; a change made this way does not go through set, so
    // nothing is announced from here.
    QList<std::shared_ptr<ProdPrecoPlataformaStore>>& precosPlataformas() { return c_.precosPlataformas; }
    // Includes photos marked deleted, so its positions don't match indexFotoSelecionada(), which
    // counts within fotosVisiveis().
    QList<std::shared_ptr<ProdFotoStore>>& fotos() { return fotos_; }
    const QList<std::shared_ptr<ProdFotoStore>>& fotos() const { return fotos_; }
    int indexFotoSelecionada() const { return indexFotoSelecionada_; }

    // Computed values.
    double outrosCustosReais() const { return c_.precoCusto * (c_.outrosCustos / 100); }
    // For a cost price of 10 and other costs of 20 this is 10 * 1.2 = 12, of which
    // outrosCustosReais() is 2. With a cost price of 0 both are 0.
    double custoTotal() const { return c_.precoCusto * (c_.outrosCustos / 100 + 1); }
    // The stock change typed since the model was built, in the stock's decimal places.
    double valorAjusteEstoque() const;
    QList<std::shared_ptr<ProdFotoStore>> fotosVisiveis() const;
    // False as well when photos exist but all of them are marked deleted.
    bool temFotos() const { return !fotosVisiveis().isEmpty(); }
    std::shared_ptr<ProdFotoStore> fotoSelecionada() const;
    // A live own price on the platform, else the sale price.
    double precoVendaIFood() const { return precoNaPlataforma(EnumPlataformaVenda::iFood); }
    double precoVendaCatalogoOnline() const { return precoNaPlataforma(EnumPlataformaVenda::catalogoOnline); }
    double precoVendaMenuDigital() const { return precoNaPlataforma(EnumPlataformaVenda::menuDigital); }

    // Actions.
    void setDescricao(const QString& v) { action([&] { set(c_.descricao, v); }); }
    void setProdUnidade(std::shared_ptr<ProdUnidadeStore> unidade);
    // The value must not be null, as toDto() dereferences it; clearProdSubgrupo() is the way to
    // have none.
    void setProdSubgrupo(std::shared_ptr<ProdSubgrupoStore> v) { action([&] { set(c_.prodSubgrupo, std::move(v)); }); }
    void setProdGrupo(std::shared_ptr<ProdGrupoStore> v) { action([&] { set(c_.prodGrupo, std::move(v)); }); }
    // Puts in a new empty group instead of null, so prodGrupo() can be dereferenced after this
    // call.
    void clearProdGrupo();
    // Leaves the group as it is.
    void clearProdSubgrupo() { setProdSubgrupo(ProdSubgrupoStoreFactory::novo()); }
    // Does not touch margin or sale price. A screen that changes a cost calls calcularPrecoVenda()
    // afterwards, when the new cost is already in place.
    void setPrecoCusto(double v) { action([&] { set(c_.precoCusto, v); }); }
    void setOutrosCustos(double v) { action([&] { set(c_.outrosCustos, v); }); }
    void setMargem(double v) { action([&] { set(c_.margem, v); }); }
    void setPrecoVenda(double v) { action([&] { set(c_.precoVenda, v); }); }
    // Moves valorAjusteEstoque() with it, because the initial stock stays: from 10 to 12 is an
    // adjustment of 2.
    void setQtdEstoque(double v) { action([&] { set(c_.qtdEstoque, v); }); }
    void setQtdEstoqueMinimo(double v) { action([&] { set(c_.qtdEstoqueMinimo, v); }); }
    // Margem recomputes the sale price; any other origin recomputes the margin.
    void calcularPrecoVenda(EnumOrigemCalculoPrecoVenda origem);
    void setProducaoPropria(bool v) { action([&] { set(c_.producaoPropria, v); }); }
    void setProdutoFinanceiro(bool v) { action([&] { set(c_.produtoFinanceiro, v); }); }
    void setVendidoNoIFood(bool v) { action([&] { set(c_.vendidoNoIFood, v); }); }
    // Only CSOSN 500 keeps the effective ICMS values.
    void setSitTribIcms(std::optional<SituacaoTributariaIcmsDto> situacao);
    // Does not look at the CSOSN. Set the CSOSN first, because choosing one other than 500 resets
    // this value and pAliqEfetIcms to 0.
    void setPRedBcEfetIcms(std::optional<double> v) { action([&] { set(c_.pRedBcEfetIcms, v); }); }
    void setPAliqEfetIcms(std::optional<double> v) { action([&] { set(c_.pAliqEfetIcms, v); }); }
    void setSitTribPisCofins(std::optional<SituacaoTributariaPisCofinsDto> v) {
        action([&] { set(c_.sitTribPisCofins, std::move(v)); });
    }
    void setNcm(const QString& v) { action([&] { set(c_.ncm, v); }); }
    void setExTipi(const QString& v) { action([&] { set(c_.exTipi, v); }); }
    void setCBenef(const QString& v) { action([&] { set(c_.cBenef, v); }); }
    void setDescricaoDetalhada(const QString& v) { action([&] { set(c_.descricaoDetalhada, v); }); }
    void setIngredientes(const QString& v) { action([&] { set(c_.ingredientes, v); }); }
    void setModoPreparo(const QString& v) { action([&] { set(c_.modoPreparo, v); }); }
    // The tax-reform classification and its four rates, together.
    void setIbsCbs(const QString& cClassTrib, std::optional<double> pIbsUf, std::optional<double> pRedAliqIbsUf,
                   std::optional<double> pCbs, std::optional<double> pRedAliqCbs);
    // The stock the model was built with counts as none, so all of it is the change typed.
    void setQtdEstoqueInicial(double v) { action([&] { set(c_.qtdEstoqueInicial, v); }); }
    // The model keeps a share of the object, so later edits to it by the caller show up in the
    // list.
    void adicionarCodigoBarras(std::shared_ptr<ProdCodBarrasStore> codigo);
    // A stored barcode is marked deleted for the next save; one never stored leaves the list.
    void removerCodigoBarras(const std::shared_ptr<ProdCodBarrasStore>& codigo);
    // The selection follows the new photo.
    void adicionarFoto(std::shared_ptr<ProdFotoStore> foto);
    // As a barcode; the main flag passes to the first photo left.
    void removerFoto(const std::shared_ptr<ProdFotoStore>& foto);
    void setFotoPrincipal(const std::shared_ptr<ProdFotoStore>& foto);
    void setCest(const QString& v) { action([&] { set(c_.cest, v); }); }
    void setOrigemMercadoria(std::optional<OrigemMercadoriaDto> v) { action([&] { set(c_.origemMercadoria, std::move(v)); }); }
    // Switching a channel off also switches off its stock controls.
    void setVendidoNoCatalogo(bool vendido);
    // The digital menu has a single stock control, whereas the catalogue has two to switch off.
    void setExibidoNoMenuDigital(bool exibido);
    void setExbidoNoAutoatendimento(bool v) { action([&] { set(c_.exibidoNoAutoatendimento, v); }); }
    // Switches between normal and multi-flavour, zeroing prices and stock either way.
    void setMultissaborHabilitado(bool habilitado);
    // Replaces only the data; the type and the switch keep their values, so a change of kind
    // belongs in setMultissaborHabilitado().
    void setMultissabor(std::shared_ptr<ProdMultissaborStore> v) { action([&] { set(c_.multissabor, std::move(v)); }); }
    void setTipoProdutoComposicao(EnumTipoProdutoComposicao v) { action([&] { set(c_.tipoProdutoComposicao, v); }); }
    // An absent value counts as off, here and in the two setters that follow, so the stored flag
    // is plainly true or false.
    void setControleEstoqueProdutoCatalogoOnlineHabilitado(std::optional<bool> v) {
        action([&] { set(c_.controleEstoqueProdutoCatalogoOnlineHabilitado, v.value_or(false)); });
    }
    void setAvisoEscassezProdutoCatalogoOnlineHabilitado(std::optional<bool> v) {
        action([&] { set(c_.avisoEscassezProdutoCatalogoOnlineHabilitado, v.value_or(false)); });
    }
    void setControleEstoqueProdutoMenuDigitalHabilitado(std::optional<bool> v) {
        action([&] { set(c_.controleEstoqueProdutoMenuDigitalHabilitado, v.value_or(false)); });
    }
    void setPontoImpressao(std::shared_ptr<PontoImpressaoConfigStore> v) { action([&] { set(c_.pontoImpressao, std::move(v)); }); }
    // Stores the number unchecked; outside the visible photos fotoSelecionada() returns null.
    // Expects a position in fotosVisiveis().
    void setIndexFotoSelecionada(int v) { action([&] { set(indexFotoSelecionada_, v); }); }
    // An absent value clears the number.
    void setCodigoProdutoBalancaEtiquetadora(std::optional<qint64> v) {
        action([&] { set(c_.codigoProdutoBalancaEtiquetadora, v); });
    }
    void setCodigoProdutoBalancaEtiquetadoraHabilitado(bool v) {
        action([&] { set(c_.codigoProdutoBalancaEtiquetadoraHabilitado, v); });
    }

    // Builds a new record each time and leaves the model unchanged. Nothing is checked, and
    // barcodes or prices marked deleted are included.
    ProdutoDto toDto() const;
    // Shares the children a screen edits in place; copies the platform prices and photos.
    std::unique_ptr<ProdutoStore> clone() const;
    // Whether the fields the automatic registration fills are the same; children by identity.
    bool compare(const ProdutoStore& other) const;

private:
    // The one lookup behind the three channel prices above, so they follow the same fallback.
    double precoNaPlataforma(EnumPlataformaVenda plataforma) const;

    // Copying this struct copies its pointers and not the children behind them; a new pointer
    // field is therefore shared by clones unless clone() handles it.
    Campos c_;
    // Starts empty whatever Campos holds; whoever builds the model adds the photos afterwards, and
    // clone() has to copy them itself.
    QList<std::shared_ptr<ProdFotoStore>> fotos_;
    // Position among the visible photos, -1 for none. It must be recomputed whenever a photo is
    // added, removed or marked deleted.
    int indexFotoSelecionada_ = -1;
};
