#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/produto_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_lists.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento/contracts/complemento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/codigo_barras_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/preco_plataforma_contract.h"

namespace produto_contract {
namespace {

using ContractJson::Json;

// Only a multi-flavour product carries the object, with all four values null when it holds
// no settings.
Json multissabor(const ProdutoDto& p) {
    using namespace ContractJson;
    if (p.tipoProdutoComposicao != EnumTipoProdutoComposicao::multissabor) return Json();
    const ProdMultissaborDto* m = p.multissabor ? &*p.multissabor : nullptr;
    Json json = objeto(4);
    anexar(json, "limiteSabores", m ? inteiro(m->limiteSabores) : Json());
    anexar(json, "formaCalculoMultissabor", m ? Json(EnumFormaCalculoMultissaborHelper::value(m->formaCalculoMultissabor)) : Json());
    anexar(json, "idProduto", m ? texto(m->idProduto) : Json());
    anexar(json, "tipoProdutoComposicao", m ? Json(EnumTipoProdutoComposicaoHelper::value(EnumTipoProdutoComposicao::multissabor)) : Json());
    return json;
}

ProdMultissaborDto lerMultissabor(const ContractJson::Leitor& produto) {
    using namespace ContractJson;
    const Json* objeto = produto.objeto("multissabor");
    if (!objeto) produto.falhar("multissabor");
    const Leitor l(*objeto, "ProdutoContract.multissabor");
    ProdMultissaborDto m;
    m.limiteSabores = l.inteiro("limiteSabores");
    const std::optional<EnumFormaCalculoMultissabor> forma =
        EnumFormaCalculoMultissaborHelper::getByValue(l.inteiro("formaCalculoMultissabor"));
    if (!forma) l.falhar("formaCalculoMultissabor");
    m.formaCalculoMultissabor = *forma;
    m.idProduto = l.textoObrigatorio("idProduto");
    m.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    return m;
}

std::optional<BaseDtoFields> soId(const QString& id) {
    if (id.isNull()) return std::nullopt;
    BaseDtoFields base;
    base.id = id;
    return base;
}

}  // namespace
}  // namespace produto_contract

nlohmann::ordered_json CodigoBarrasContract::toJson() const {
    using namespace ContractJson;
    const ProdCodBarrasDto& r = *record_;
    Json json = objeto(6);
    escreverBase(json, r.base, false);
    anexar(json, "codigoBarra", texto(r.codigoBarra));
    anexar(json, "idProduto", texto(r.idProduto));
    escreverIdDispositivo(json, idDispositivo_);
    return json;
}

CodigoBarrasContract& CodigoBarrasContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "CodigoBarrasContract");
    ProdCodBarrasDto r;
    r.base = l.base();
    r.codigoBarra = l.texto("codigoBarra");
    r.idProduto = l.texto("idProduto");
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}

nlohmann::ordered_json PrecoPlataformaContract::toJson() const {
    using namespace ContractJson;
    const ProdPrecoPlataformaDto& r = *record_;
    Json json = objeto(7);
    escreverBase(json, r.base, false);
    anexar(json, "precoVenda", numero(r.precoVenda));
    anexar(json, "plataformaVenda", EnumPlataformaVendaHelper::value(r.plataformaVenda));
    anexar(json, "idProduto", texto(r.idProduto));
    escreverIdDispositivo(json, idDispositivo_);
    return json;
}

PrecoPlataformaContract& PrecoPlataformaContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "PrecoPlataformaContract");
    ProdPrecoPlataformaDto r;
    r.base = l.base();
    r.precoVenda = l.numeroObrigatorio("precoVenda");
    const std::optional<EnumPlataformaVenda> plataforma = EnumPlataformaVendaHelper::getByValue(l.inteiro("plataformaVenda"));
    if (!plataforma) l.falhar("plataformaVenda");
    r.plataformaVenda = *plataforma;
    r.idProduto = l.texto("idProduto");
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}

nlohmann::ordered_json ProdutoContract::toJson() const {
    using namespace ContractJson;
    const ProdutoDto& p = *record_;
    const auto id = [](const auto& record) { return record.base ? texto(record.base->id) : Json(); };
    Json json = objeto(50);
    escreverBase(json, p.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "descricao", texto(p.descricao));
    anexar(json, "idUnidade", id(p.prodUnidade));
    anexar(json, "idGrupo", id(p.prodGrupo));
    anexar(json, "idSubgrupo", id(p.prodSubgrupo));
    anexar(json, "precoCusto", numero(p.precoCusto));
    anexar(json, "outrosCustos", numero(p.outrosCustos));
    anexar(json, "margem", numero(p.margem));
    anexar(json, "precoVenda", numero(p.precoVenda));
    anexar(json, "qtdEstoqueMinimo", numero(p.qtdEstoqueMinimo));
    anexar(json, "cstIcms", p.sitTribIcms ? texto(p.sitTribIcms->codigo) : Json());
    anexar(json, "pRedBcEfetIcms", numero(p.pRedBcEfetIcms));
    anexar(json, "pAliqEfetIcms", numero(p.pAliqEfetIcms));
    anexar(json, "cstPisCofins", p.sitTribPisCofins ? texto(p.sitTribPisCofins->codigo) : Json());
    anexar(json, "ncm", texto(p.ncm));
    anexar(json, "exTipi", texto(p.exTipi));
    anexar(json, "cest", texto(p.cest));
    anexar(json, "cBenef", texto(p.cBenef));
    anexar(json, "cClassTrib", texto(p.cClassTrib));
    anexar(json, "pIbsUf", numero(p.pIbsUf));
    anexar(json, "pRedAliqIbsUf", numero(p.pRedAliqIbsUf));
    anexar(json, "pCbs", numero(p.pCbs));
    anexar(json, "pRedAliqCbs", numero(p.pRedAliqCbs));
    anexar(json, "origemMercadoria", p.origemMercadoria ? Json(p.origemMercadoria->codigo) : Json());
    anexar(json, "codigo", inteiro64(p.codigoProduto));
    anexar(json, "codigosBarras", listaDe<CodigoBarrasContract>(p.codigosBarras, idDispositivo_));
    anexar(json, "ajustesEstoques", listaDe<ProdAjusteEstoqueContract>(p.ajustesEstoques, idDispositivo_));
    anexar(json, "vendidoNoIFood", p.vendidoNoIFood);
    anexar(json, "idProdutoIFood", texto(p.idProdutoIFood));
    anexar(json, "vendidoNoCatalogo", p.vendidoNoCatalogo);
    anexar(json, "descricaoDetalhada", texto(p.descricaoDetalhada));
    anexar(json, "multissabor", produto_contract::multissabor(p));
    anexar(json, "tipoProdutoComposicao", EnumTipoProdutoComposicaoHelper::value(p.tipoProdutoComposicao));
    anexar(json, "complementos", listaDe<ComplementoContract>(p.complementos, idDispositivo_));
    anexar(json, "precosPlataforma", listaDe<PrecoPlataformaContract>(p.precosPlataformas, idDispositivo_));
    anexar(json, "exibidoNoMenuDigital", p.exibidoNoMenuDigital);
    anexar(json, "exibidoNoAutoatendimento", p.exibidoNoAutoatendimento);
    anexar(json, "codigoProdutoBalancaEtiquetadora", inteiro64(p.codigoProdutoBalancaEtiquetadora));
    anexar(json, "codigoProdutoBalancaEtiquetadoraHabilitado", p.codigoProdutoBalancaEtiquetadoraHabilitado);
    anexar(json, "idConfigPontoImpressao", p.pontoImpressao ? texto(p.pontoImpressao->base.id) : Json());
    anexar(json, "producaoPropria", p.producaoPropria);
    anexar(json, "produtoFinanceiro", p.produtoFinanceiro);
    anexar(json, "ingredientes", texto(p.ingredientes));
    anexar(json, "modoPreparo", texto(p.modoPreparo));
    anexar(json, "controleEstoqueProdutoCatalogoOnlineHabilitado", p.controleEstoqueProdutoCatalogoOnlineHabilitado);
    anexar(json, "avisoEscassezProdutoCatalogoOnlineHabilitado", p.avisoEscassezProdutoCatalogoOnlineHabilitado);
    anexar(json, "controleEstoqueProdutoMenuDigitalHabilitado", p.controleEstoqueProdutoMenuDigitalHabilitado);
    return json;
}

ProdutoContract& ProdutoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    namespace f = produto_contract;
    const Leitor l(json, "ProdutoContract");
    ProdutoDto p = ProdutoDto::novo();
    p.base = l.base();
    p.descricao = l.textoObrigatorio("descricao");
    const QString idGrupo = l.texto("idGrupo");
    p.prodUnidade.base = f::soId(l.texto("idUnidade"));
    p.prodGrupo.base = f::soId(idGrupo);
    p.prodSubgrupo.base = f::soId(l.texto("idSubgrupo"));
    p.prodSubgrupo.idProdGrupo = idGrupo;
    p.precoCusto = l.numero("precoCusto").value_or(0);
    p.outrosCustos = l.numero("outrosCustos").value_or(0);
    p.margem = l.numero("margem").value_or(0);
    p.precoVenda = l.numero("precoVenda").value_or(0);
    p.qtdEstoqueMinimo = l.numero("qtdEstoqueMinimo").value_or(0);
    const QString cstIcms = l.texto("cstIcms");
    if (!cstIcms.isNull()) p.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(cstIcms);
    p.pRedBcEfetIcms = l.numero("pRedBcEfetIcms").value_or(0);
    p.pAliqEfetIcms = l.numero("pAliqEfetIcms").value_or(0);
    const QString cstPisCofins = l.texto("cstPisCofins");
    if (!cstPisCofins.isNull()) p.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo(cstPisCofins);
    p.ncm = l.texto("ncm");
    p.exTipi = l.texto("exTipi");
    p.cest = l.texto("cest");
    p.cBenef = l.texto("cBenef");
    p.cClassTrib = l.texto("cClassTrib");
    p.pIbsUf = l.numero("pIbsUf");
    p.pRedAliqIbsUf = l.numero("pRedAliqIbsUf");
    p.pCbs = l.numero("pCbs");
    p.pRedAliqCbs = l.numero("pRedAliqCbs");
    p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(l.inteiro("origemMercadoria"));
    p.codigoProduto = l.inteiro64("codigo");
    p.codigosBarras = lerLista<CodigoBarrasContract>(l, "codigosBarras");
    p.ajustesEstoques = lerLista<ProdAjusteEstoqueContract>(l, "ajustesEstoques");
    p.vendidoNoIFood = l.flag("vendidoNoIFood").value_or(false);
    p.idProdutoIFood = l.texto("idProdutoIFood");
    p.vendidoNoCatalogo = l.flag("vendidoNoCatalogo").value_or(false);
    p.descricaoDetalhada = l.texto("descricaoDetalhada");
    p.tipoProdutoComposicao = EnumTipoProdutoComposicaoHelper::getByValue(l.inteiro("tipoProdutoComposicao"))
                                  .value_or(EnumTipoProdutoComposicao::normal);
    if (p.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) p.multissabor = f::lerMultissabor(l);
    p.complementos = lerLista<ComplementoContract>(l, "complementos");
    p.precosPlataformas = lerLista<PrecoPlataformaContract>(l, "precosPlataforma");
    p.exibidoNoMenuDigital = l.flag("exibidoNoMenuDigital").value_or(false);
    p.exibidoNoAutoatendimento = l.flag("exibidoNoAutoatendimento").value_or(false);
    p.codigoProdutoBalancaEtiquetadora = l.inteiro64("codigoProdutoBalancaEtiquetadora");
    p.codigoProdutoBalancaEtiquetadoraHabilitado = l.flag("codigoProdutoBalancaEtiquetadoraHabilitado").value_or(false);
    const QString idPontoImpressao = l.texto("idConfigPontoImpressao");
    if (!idPontoImpressao.isNull()) {
        PontoImpressaoConfigDto ponto;
        ponto.base.id = idPontoImpressao;
        p.pontoImpressao = ponto;
    }
    p.producaoPropria = l.flagObrigatorio("producaoPropria");
    p.produtoFinanceiro = l.flagObrigatorio("produtoFinanceiro");
    p.ingredientes = l.texto("ingredientes");
    p.modoPreparo = l.texto("modoPreparo");
    p.controleEstoqueProdutoCatalogoOnlineHabilitado = l.flag("controleEstoqueProdutoCatalogoOnlineHabilitado").value_or(false);
    p.avisoEscassezProdutoCatalogoOnlineHabilitado = l.flag("avisoEscassezProdutoCatalogoOnlineHabilitado").value_or(false);
    p.controleEstoqueProdutoMenuDigitalHabilitado = l.flag("controleEstoqueProdutoMenuDigitalHabilitado").value_or(false);
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(p);
    return *this;
}
