/*
 * Implements the parts of the product edit model that do more than set one field. Actions that
 * link fields change the first one and then call the other setters inside the same action, so a
 * single call leaves the group consistent. Barcodes and photos share one removal scheme: an entry
 * with a creation time is marked and kept, a newer one is dropped. The photo selection is an index
 * into the visible photos and is recomputed after each addition or removal. At the end toDto turns
 * the state into a record, while clone and compare serve working copies.
 */
#include "app/modules/produto/stores/produto_store.h"

#include <algorithm>

#include "pkg_utils/extensions/double_extension.h"

// Absent children are replaced here so later code can dereference the subgroup and the lists
// without a test. Group, unit, multi-flavour data and print point may stay null, and toDto checks
// those.
ProdutoStore::ProdutoStore(Campos campos) : c_(std::move(campos)) {
    if (!c_.prodSubgrupo) c_.prodSubgrupo = ProdSubgrupoStoreFactory::novo();
    if (!c_.codigosBarras) c_.codigosBarras = std::make_shared<CodigosBarrasStores>();
    if (!c_.ajustesEstoques) c_.ajustesEstoques = std::make_shared<AjustesEstoqueStores>();
    if (!c_.complementos) c_.complementos = std::make_shared<QList<ProdComplementoDto>>();
    if (!c_.pRedBcEfetIcms) c_.pRedBcEfetIcms = 0;
    if (!c_.pAliqEfetIcms) c_.pAliqEfetIcms = 0;
    // The first principal photo of a list that starts empty: none.
    const auto principal = std::find_if(fotos_.begin(), fotos_.end(), [](const auto& f) { return f->principal(); });
    indexFotoSelecionada_ = principal == fotos_.end() ? -1 : int(principal - fotos_.begin());
}

double ProdutoStore::valorAjusteEstoque() const {
    const int casas = c_.numeroCasasDecimaisEstoque;
    const auto r = [casas](double x) { return DoubleExtension::toRound(x, casas); };
    // Both figures are rounded before the subtraction and the result once more, since the
    // subtraction brings back binary noise: with two places, 10.3 - 10.1 gives slightly more than
    // 0.2 and is returned as 0.2.
    return r(r(c_.qtdEstoque) - r(c_.qtdEstoqueInicial));
}

// Keeps the order of fotos_ but skips those marked deleted, so positions differ between the lists:
// with A, B deleted and C, index 1 is C.
QList<std::shared_ptr<ProdFotoStore>> ProdutoStore::fotosVisiveis() const {
    QList<std::shared_ptr<ProdFotoStore>> visiveis;
    for (const auto& foto : fotos_)
        if (foto->dataHoraDeletado().isNull()) visiveis << foto;
    return visiveis;
}

// The holder keeps the index in range while visible photos exist.
std::shared_ptr<ProdFotoStore> ProdutoStore::fotoSelecionada() const {
    const auto visiveis = fotosVisiveis();
    // The range is tested because setIndexFotoSelecionada stores any number it is given.
    if (visiveis.isEmpty() || indexFotoSelecionada_ < 0 || indexFotoSelecionada_ >= visiveis.size()) return nullptr;
    return visiveis.at(indexFotoSelecionada_);
}

double ProdutoStore::precoNaPlataforma(EnumPlataformaVenda plataforma) const {
    // A deleted price is passed over and the search goes on, so a later live one for the same
    // platform still counts. A live price of 0 is returned as it is, without falling back.
    for (const auto& preco : c_.precosPlataformas)
        if (preco->plataformaVenda() == plataforma && !preco->base()->isDeleted()) return preco->precoVenda();
    return c_.precoVenda;
}

// The record caps the same figure at four when it derives it.
void ProdutoStore::setProdUnidade(std::shared_ptr<ProdUnidadeStore> unidade) {
    action([&] {
        set(c_.prodUnidade, std::move(unidade));
        // Read from the field just set, so the new unit counts; no unit gives 0. The larger figure
        // wins: a stock of 1.125 with a unit of two places gives three, so no typed digit is lost.
        const int daUnidade = c_.prodUnidade ? c_.prodUnidade->numeroCasasDecimais() : 0;
        set(c_.numeroCasasDecimaisEstoque, std::max(DoubleExtension::getQtdDecimals(c_.qtdEstoque), daUnidade));
    });
}

// The subgroup goes too, since it belongs to the group being removed.
void ProdutoStore::clearProdGrupo() {
    action([&] {
        setProdGrupo(ProdGrupoStoreFactory::novo());
        clearProdSubgrupo();
    });
}

// Nothing is rounded; a change of cost moves the margin, never the sale price.
void ProdutoStore::calcularPrecoVenda(EnumOrigemCalculoPrecoVenda origem) {
    // Margin is a percentage on top of total cost, not a share of the price. Cost 10 with 20 %
    // other costs totals 12; a margin of 50 gives 12 + 12 * 50 / 100 = 18, and back again 18 * 100
    // / 12 - 100 = 50.
    action([&] {
        if (origem == EnumOrigemCalculoPrecoVenda::Margem) {
            const double custo = custoTotal();
            setPrecoVenda(custo + custo * c_.margem / 100);
        } else if (c_.precoCusto > 0) {
            // Divides by the total cost, hence the check for a positive cost price; without one
            // the margin is set to 0.
            setMargem(c_.precoVenda * 100 / custoTotal() - 100);
        } else {
            setMargem(0);
        }
    });
}

void ProdutoStore::setSitTribIcms(std::optional<SituacaoTributariaIcmsDto> situacao) {
    action([&] {
        set(c_.sitTribIcms, situacao);
        // The values become 0, not absent, as in the constructor. Going from 500 to 102 and back
        // therefore ends with zeros, not with the earlier figures.
        if (!situacao || situacao->codigo != QLatin1String("500")) {
            setPRedBcEfetIcms(0);
            setPAliqEfetIcms(0);
        }
    });
}

void ProdutoStore::setVendidoNoCatalogo(bool vendido) {
    action([&] {
        set(c_.vendidoNoCatalogo, vendido);
        // Switching the channel on again does not restore the two controls; they stay off until
        // set.
        if (!vendido) {
            setControleEstoqueProdutoCatalogoOnlineHabilitado(false);
            setAvisoEscassezProdutoCatalogoOnlineHabilitado(false);
        }
    });
}

void ProdutoStore::setExibidoNoMenuDigital(bool exibido) {
    action([&] {
        set(c_.exibidoNoMenuDigital, exibido);
        if (!exibido) setControleEstoqueProdutoMenuDigitalHabilitado(false);
    });
}

// Acts even when the switch already has this value: calling it again with true replaces the
// flavours by an empty set.
void ProdutoStore::setMultissaborHabilitado(bool habilitado) {
    action([&] {
        set(c_.multissaborHabilitado, habilitado);
        if (habilitado) {
            setTipoProdutoComposicao(EnumTipoProdutoComposicao::multissabor);
            // Starts without flavours; a product with no id yet passes an empty text instead of a
            // null one.
            setMultissabor(std::make_shared<ProdMultissaborStore>(c_.base.id.isNull() ? QStringLiteral("") : c_.base.id,
                                                                  QList<ProdComposicaoItemDto>()));
            setControleEstoqueProdutoCatalogoOnlineHabilitado(false);
            setAvisoEscassezProdutoCatalogoOnlineHabilitado(false);
            setControleEstoqueProdutoMenuDigitalHabilitado(false);
        } else {
            setTipoProdutoComposicao(EnumTipoProdutoComposicao::normal);
            setMultissabor(nullptr);
        }
        // The initial stock is not reset, so the stock change follows: a product built with 5 then
        // reports an adjustment of -5.
        setQtdEstoque(0);
        setQtdEstoqueMinimo(0);
        setPrecoCusto(0);
        setOutrosCustos(0);
        setMargem(0);
        setPrecoVenda(0);
    });
}

// The record derives its stock decimal places from its own stock and unit; photos are
// saved apart.
ProdutoDto ProdutoStore::toDto() const {
    ProdutoDto p;
    p.base = c_.base.toBaseDtoFields();
    p.descricao = c_.descricao;
    if (c_.prodUnidade) p.prodUnidade = c_.prodUnidade->toDto();
    p.prodSubgrupo = c_.prodSubgrupo->toDto();
    if (c_.prodGrupo) p.prodGrupo = c_.prodGrupo->toDto();
    p.precoCusto = c_.precoCusto;
    p.outrosCustos = c_.outrosCustos;
    p.margem = c_.margem;
    p.precoVenda = c_.precoVenda;
    p.qtdEstoque = c_.qtdEstoque;
    p.qtdEstoqueMinimo = c_.qtdEstoqueMinimo;
    // Barcodes marked deleted are included, because the save needs to see the mark.
    for (const auto& codigo : *c_.codigosBarras) p.codigosBarras << codigo->toDto();
    p.producaoPropria = c_.producaoPropria;
    p.produtoFinanceiro = c_.produtoFinanceiro;
    for (const auto& ajuste : *c_.ajustesEstoques) p.ajustesEstoques << ajuste->toDto();
    p.sitTribIcms = c_.sitTribIcms;
    // The setters accept an absent value, so it is turned into 0 once more here.
    p.pRedBcEfetIcms = c_.pRedBcEfetIcms.value_or(0);
    p.pAliqEfetIcms = c_.pAliqEfetIcms.value_or(0);
    p.sitTribPisCofins = c_.sitTribPisCofins;
    p.ncm = c_.ncm;
    p.exTipi = c_.exTipi;
    p.cest = c_.cest;
    p.cBenef = c_.cBenef;
    p.cClassTrib = c_.cClassTrib;
    p.pIbsUf = c_.pIbsUf;
    p.pRedAliqIbsUf = c_.pRedAliqIbsUf;
    p.pCbs = c_.pCbs;
    p.pRedAliqCbs = c_.pRedAliqCbs;
    p.origemMercadoria = c_.origemMercadoria;
    p.complementos = *c_.complementos;
    p.codigoProduto = c_.codigoProduto;
    p.vendidoNoIFood = c_.vendidoNoIFood;
    p.idProdutoIFood = c_.idProdutoIFood;
    p.vendidoNoCatalogo = c_.vendidoNoCatalogo;
    p.exibidoNoMenuDigital = c_.exibidoNoMenuDigital;
    p.exibidoNoAutoatendimento = c_.exibidoNoAutoatendimento;
    p.descricaoDetalhada = c_.descricaoDetalhada;
    if (c_.multissabor) p.multissabor = c_.multissabor->toDto();
    p.tipoProdutoComposicao = c_.tipoProdutoComposicao;
    for (const auto& preco : c_.precosPlataformas) p.precosPlataformas << preco->toDto();
    if (c_.pontoImpressao) p.pontoImpressao = c_.pontoImpressao->toDto();
    p.codigoProdutoBalancaEtiquetadora = c_.codigoProdutoBalancaEtiquetadora;
    p.codigoProdutoBalancaEtiquetadoraHabilitado = c_.codigoProdutoBalancaEtiquetadoraHabilitado;
    p.ingredientes = c_.ingredientes;
    p.modoPreparo = c_.modoPreparo;
    p.controleEstoqueProdutoCatalogoOnlineHabilitado = c_.controleEstoqueProdutoCatalogoOnlineHabilitado;
    p.avisoEscassezProdutoCatalogoOnlineHabilitado = c_.avisoEscassezProdutoCatalogoOnlineHabilitado;
    p.controleEstoqueProdutoMenuDigitalHabilitado = c_.controleEstoqueProdutoMenuDigitalHabilitado;
    return p;
}

std::unique_ptr<ProdutoStore> ProdutoStore::clone() const {
    Campos campos = c_;
    // Emptied first because the struct copy brought the original's pointers along; the loop then
    // fills in independent prices.
    campos.precosPlataformas.clear();
    for (const auto& preco : c_.precosPlataformas) campos.precosPlataformas << std::shared_ptr(preco->clone());
    auto copia = std::make_unique<ProdutoStore>(campos);
    for (const auto& foto : fotos_)
        copia->fotos_ << std::make_shared<ProdFotoStore>(foto->base(), foto->foto(), foto->idProduto(), foto->principal());
    // Set after the photos are added: the constructor saw none and left the selection at -1.
    copia->indexFotoSelecionada_ = indexFotoSelecionada_;
    return copia;
}

// Unit, group, subgroup and add-ons are compared as pointers, so a clone matches until one is
// replaced, while two models built separately from one record do not. For NCM, EX TIPI and CEST,
// null equals empty. Price, stock, barcodes and photos play no part.
bool ProdutoStore::compare(const ProdutoStore& other) const {
    if (&other == this) return true;
    const Campos& o = other.c_;
    return c_.descricao == o.descricao && c_.prodUnidade == o.prodUnidade && c_.prodGrupo == o.prodGrupo &&
           c_.prodSubgrupo == o.prodSubgrupo && c_.sitTribIcms == o.sitTribIcms && c_.pRedBcEfetIcms == o.pRedBcEfetIcms &&
           c_.pAliqEfetIcms == o.pAliqEfetIcms && c_.sitTribPisCofins == o.sitTribPisCofins &&
           c_.ncm.isEmpty() == o.ncm.isEmpty() && (c_.ncm.isEmpty() || c_.ncm == o.ncm) &&
           c_.exTipi.isEmpty() == o.exTipi.isEmpty() && (c_.exTipi.isEmpty() || c_.exTipi == o.exTipi) &&
           c_.cest.isEmpty() == o.cest.isEmpty() && (c_.cest.isEmpty() || c_.cest == o.cest) &&
           c_.origemMercadoria == o.origemMercadoria && c_.codigoProduto == o.codigoProduto &&
           c_.complementos == o.complementos;
}

void ProdutoStore::setIbsCbs(const QString& cClassTrib, std::optional<double> pIbsUf, std::optional<double> pRedAliqIbsUf,
                             std::optional<double> pCbs, std::optional<double> pRedAliqCbs) {
    action([&] {
        set(c_.cClassTrib, cClassTrib);
        set(c_.pIbsUf, pIbsUf);
        set(c_.pRedAliqIbsUf, pRedAliqIbsUf);
        set(c_.pCbs, pCbs);
        set(c_.pRedAliqCbs, pRedAliqCbs);
    });
}

void ProdutoStore::adicionarCodigoBarras(std::shared_ptr<ProdCodBarrasStore> codigo) {
    action([&] {
        c_.codigosBarras->append(std::move(codigo));
        // The list grows behind an unchanged pointer and nothing passes through set, so the change
        // has to be announced explicitly.
        notify();
    });
}

void ProdutoStore::removerCodigoBarras(const std::shared_ptr<ProdCodBarrasStore>& codigo) {
    action([&] {
        // A null creation time is the sign of a barcode never stored. A marked one stays in the
        // list and reaches the record through toDto.
        if (codigo->base.dataHoraCriado.isNull())
            c_.codigosBarras->removeAll(codigo);
        else
            codigo->setDataHoraDeletado(BaseDtoTime::now());
        notify();
    });
}

void ProdutoStore::adicionarFoto(std::shared_ptr<ProdFotoStore> foto) {
    action([&] {
        fotos_.append(std::move(foto));
        set(indexFotoSelecionada_, int(fotosVisiveis().size()) - 1);
        notify();
    });
}

void ProdutoStore::removerFoto(const std::shared_ptr<ProdFotoStore>& foto) {
    action([&] {
        // Read before the branch below clears the flag on a stored photo.
        const bool eraPrincipal = foto->principal();
        if (foto->base()->dataHoraCriado.isNull()) {
            fotos_.removeAll(foto);
        } else {
            // A photo marked deleted must not stay principal next to its successor.
            foto->setPrincipal(false);
            foto->deletar();
        }
        // Taken after the removal, so the successor is a photo that remains. With A principal, B
        // and C, removing A makes B principal and selects index 0; with nothing left the index is
        // -1.
        const QList<std::shared_ptr<ProdFotoStore>> visiveis = fotosVisiveis();
        if (eraPrincipal && !visiveis.isEmpty()) visiveis.first()->setPrincipal(true);
        set(indexFotoSelecionada_, visiveis.isEmpty() ? -1 : 0);
        notify();
    });
}

void ProdutoStore::setFotoPrincipal(const std::shared_ptr<ProdFotoStore>& foto) {
    action([&] {
        // Walks all photos, deleted ones included, so at most this one keeps the flag. If it is
        // not among the visible ones, the selection becomes -1.
        for (const auto& outra : fotos_) outra->setPrincipal(outra == foto);
        set(indexFotoSelecionada_, int(fotosVisiveis().indexOf(foto)));
        notify();
    });
}
