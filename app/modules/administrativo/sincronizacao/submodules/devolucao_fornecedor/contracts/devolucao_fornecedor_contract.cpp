/*
 * Maps a supplier return and its items to the centralised base's JSON and back. The return's
 * contract hands each item to the item contract, so a change to an item's shape belongs there.
 * Keys appear in the order of the anexar calls, which the tests check. Both fromJson methods build
 * a local record and store it last, so a code the tables refuse throws before the contract
 * changes. Both toJson methods need a record to be present.
 */
#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/contracts/devolucao_fornecedor_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"

namespace devolucao_fornecedor_contract {
namespace {

using ContractJson::Json;

// Must follow escreverBase, whose call here leaves this date out. The key is written even without
// base fields, with null as its value.
void escreverUltimaAlteracao(Json& json, const std::optional<BaseDtoFields>& base) {
    ContractJson::anexar(json, "dataHoraUltimaAlteracao", base ? ContractJson::dataHora(base->dataHoraUltimaAlteracao) : Json());
}

// A code of digits as the integer it reads; none when it is no number.
Json codigoInteiro(const QString& codigo) {
    bool ok = false;
    const int valor = codigo.toInt(&ok);
    // toInt gives 0 for a failed conversion too, so only the flag tells a real code 0 from text
    // that is no number: "102" gives 102, an empty code gives null.
    return ok ? Json(valor) : Json();
}

}  // namespace
}  // namespace devolucao_fornecedor_contract

nlohmann::ordered_json DevolucaoFornecedorItemContract::toJson() const {
    using namespace ContractJson;
    namespace c = devolucao_fornecedor_contract;
    const DevolucaoFornecedorItemDto& r = *record_;
    Json json = objeto(37);
    escreverBase(json, r.base, false);
    c::escreverUltimaAlteracao(json, r.base);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idDevolucaoFornecedor", texto(r.idDevolucaoFornecedor));
    // Of the product only the id travels; its description and the rest stay behind.
    anexar(json, "idProduto", r.produto.base ? texto(r.produto.base->id) : Json());
    anexar(json, "quantidade", numero(r.quantidade));
    anexar(json, "qTribOriginal", numero(r.qTribOriginal));
    anexar(json, "unidade", texto(r.unidade));
    anexar(json, "precoUnitario", numero(r.precoUnitario));
    anexar(json, "numeroNfe", inteiro(r.numeroNfe));
    anexar(json, "serieNfe", inteiro(r.serieNfe));
    anexar(json, "dataHoraEmissao", dataHora(r.dataHoraEmissao));
    anexar(json, "idEntradaItem", texto(r.idEntradaItem));
    anexar(json, "chaveAcesso", texto(r.chaveAcesso));
    anexar(json, "numeroItemNfe", inteiro(r.numeroItemNfe));
    // The table pairs each JSON key with a member pointer, and fromJson walks the same table. A
    // value added there is written and read with no change here, and its place in the table sets
    // its place in the JSON.
    for (const DevolucaoFornecedorItemValor& valor : devolucaoFornecedorItemValores())
        anexar(json, valor.chave, numero(r.*valor.campo));
    // These two codes are held as text and need converting; the origin's code below goes out
    // directly.
    anexar(json, "sitTribIcms", r.sitTribIcms ? c::codigoInteiro(r.sitTribIcms->codigo) : Json());
    anexar(json, "cfop", r.cfop ? c::codigoInteiro(r.cfop->codigo) : Json());
    anexar(json, "origemMercadoria", r.origemMercadoria ? Json(r.origemMercadoria->codigo) : Json());
    return json;
}

// The parent's id is not read, so idDevolucaoFornecedor stays null in the resulting item until the
// code that saves it fills it in.
DevolucaoFornecedorItemContract& DevolucaoFornecedorItemContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "DevolucaoFornecedorItemContract");
    DevolucaoFornecedorItemDto r;
    r.base = l.base();
    QString idProduto = l.texto("idProduto");
    // The nested product is only a fallback: a non-null "idProduto" wins and the object is not
    // looked at.
    if (idProduto.isNull())
        if (const Json* produto = l.objeto("produto")) idProduto = Leitor(*produto, "DevolucaoFornecedorItemContract.produto").texto("id");
    // Without an id from either place the product keeps no base fields, which toJson writes back
    // as a null "idProduto".
    if (!idProduto.isNull()) r.produto.base = BaseDtoFields{idProduto, {}, {}, {}};
    // Quantity and unit price are plain numbers in the item, so a missing one becomes 0.
    // qTribOriginal below is optional and stays empty instead.
    r.quantidade = l.numero("quantidade").value_or(0.0);
    r.qTribOriginal = l.numero("qTribOriginal");
    r.unidade = l.texto("unidade");
    // Unlike the other texts, the unit is never left null after a read.
    if (r.unidade.isNull()) r.unidade = QStringLiteral("");
    r.precoUnitario = l.numero("precoUnitario").value_or(0.0);
    r.numeroNfe = l.inteiro("numeroNfe");
    r.serieNfe = l.inteiro("serieNfe");
    r.dataHoraEmissao = l.dataHora("dataHoraEmissao");
    r.idEntradaItem = l.texto("idEntradaItem");
    r.chaveAcesso = l.texto("chaveAcesso");
    r.numeroItemNfe = l.inteiro("numeroItemNfe");
    for (const DevolucaoFornecedorItemValor& valor : devolucaoFornecedorItemValores()) r.*valor.campo = l.numero(valor.chave);
    // The table is searched by text, so the integer 102 is turned back into "102". The condition
    // asks whether a number came at all, so a code 0 is looked up as well.
    if (const auto situacao = l.inteiro("sitTribIcms")) r.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QString::number(*situacao));
    if (const auto cfop = l.inteiro("cfop")) r.cfop = ConfiguracaoFiscalCfopDto::getByCodigo(*cfop);
    // The optional itself is passed on: an empty one gives no origin, while an unknown code is
    // refused.
    r.origemMercadoria = OrigemMercadoriaDto::getByCodigo(l.inteiro("origemMercadoria"));
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}

nlohmann::ordered_json DevolucaoFornecedorContract::toJson() const {
    using namespace ContractJson;
    const DevolucaoFornecedorDto& r = *record_;
    Json json = objeto(19);
    escreverBase(json, r.base, false);
    devolucao_fornecedor_contract::escreverUltimaAlteracao(json, r.base);
    escreverIdDispositivo(json, idDispositivo_);
    // Written as null even when the record holds the ids, so that the keys are still present in
    // the JSON.
    anexar(json, "idNotaFiscal", Json());
    anexar(json, "idNotaFiscalRessarcimento", Json());
    // Goes out as a bare id, while fromJson looks only at a nested object. Reading this method's
    // own output therefore gives a return without a supplier.
    anexar(json, "idFornecedor", r.fornecedor && r.fornecedor->base ? texto(r.fornecedor->base->id) : Json());
    anexar(json, "infCpl", texto(r.infCpl));
    // A flag that was never set is sent as true, so the difference between unset and true is lost
    // once the return has travelled.
    anexar(json, "gerarInfCplAuto", r.gerarInfCplAuto.value_or(true));
    anexar(json, "dataHoraEmissao", dataHora(r.dataHoraEmissao));
    anexar(json, "serieNfe", inteiro(r.serieNfe));
    anexar(json, "numeroNfe", inteiro(r.numeroNfe));
    anexar(json, "dataHoraEmissaoRessarcimento", dataHora(r.dataHoraEmissaoRessarcimento));
    anexar(json, "serieNfeRessarcimento", inteiro(r.serieNfeRessarcimento));
    anexar(json, "numeroNfeRessarcimento", inteiro(r.numeroNfeRessarcimento));
    anexar(json, "idOperador", r.operador ? texto(r.operador->idOperador) : Json());
    Json itens = Json::array();
    // Items carry the return's device id, not one of their own.
    for (const DevolucaoFornecedorItemDto& item : r.itens) itens.push_back(DevolucaoFornecedorItemContract(item, idDispositivo_).toJson());
    anexar(json, "itens", std::move(itens));
    return json;
}

DevolucaoFornecedorContract& DevolucaoFornecedorContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "DevolucaoFornecedorContract");
    DevolucaoFornecedorDto r;
    r.base = l.base();
    r.idNotaFiscal = l.texto("idNotaFiscal");
    r.idNotaFiscalRessarcimento = l.texto("idNotaFiscalRessarcimento");
    if (const Json* fornecedor = l.objeto("fornecedor")) r.fornecedor = FornecedorContract().fromJson(*fornecedor).record();
    r.infCpl = l.texto("infCpl");
    r.gerarInfCplAuto = l.flag("gerarInfCplAuto");
    r.dataHoraEmissao = l.dataHora("dataHoraEmissao");
    r.serieNfe = l.inteiro("serieNfe");
    r.numeroNfe = l.inteiro("numeroNfe");
    r.dataHoraEmissaoRessarcimento = l.dataHora("dataHoraEmissaoRessarcimento");
    r.serieNfeRessarcimento = l.inteiro("serieNfeRessarcimento");
    r.numeroNfeRessarcimento = l.inteiro("numeroNfeRessarcimento");
    // The dereference is sound because fromJson has set the item's record by the time it returns.
    // One refused item throws out of the loop, and the whole return is then not stored.
    for (const Json* item : l.lista("itens")) r.itens.append(*DevolucaoFornecedorItemContract().fromJson(*item).record());
    // The JSON has no operator name, so the operator read has an id and a null name.
    if (const QString idOperador = l.texto("idOperador"); !idOperador.isNull()) r.operador = OperadorSimple{idOperador, QString()};
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
