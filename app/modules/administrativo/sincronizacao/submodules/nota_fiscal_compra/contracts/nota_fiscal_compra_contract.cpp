/*
 * Converts a purchase invoice to and from the centralised base's JSON, carrying the zipped XML as
 * Base64 and the operator as a bare id. Reading builds a local DTO, refuses missing or unknown
 * values on the way, and changes the contract only after the last field has been accepted.
 */
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json NotaFiscalCompraContract::toJson() const {
    using namespace ContractJson;
    const NotaFiscalCompraDto& r = *record_;
    Json json = objeto(16);
    escreverBase(json, r.base, false);
    // Written straight after the base fields so that it lands between dataHoraDeletado and
    // idDispositivo; the object keeps insertion order.
    anexar(json, "dataHoraUltimaAlteracao", r.base ? dataHora(r.base->dataHoraUltimaAlteracao) : Json());
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "situacao", EnumSituacaoNotaFiscalCompraExtension::value(r.situacao));
    anexar(json, "numero", r.numero);
    anexar(json, "serie", r.serie);
    anexar(json, "dataHoraEmissao", dataHora(r.dataHoraEmissao));
    anexar(json, "chaveAcesso", texto(r.chaveAcesso));
    anexar(json, "valorTotal", numero(r.valorTotal));
    anexar(json, "cpfCnpjFornecedor", texto(r.cpfCnpjFornecedor));
    anexar(json, "nomeFornecedor", texto(r.nomeFornecedor));
    // A null array means no XML and travels as null. Otherwise the raw bytes are encoded: an
    // archive starting with the bytes 50 4B 03 gives text starting with "UEsD".
    anexar(json, "xmlCompactado", r.xmlCompactado.isNull() ? Json() : Json(r.xmlCompactado.toBase64().toStdString()));
    anexar(json, "manifestacaoRealizada", r.manifestacaoRealizada);
    anexar(json, "idOperador", r.operador ? texto(r.operador->idOperador) : Json());
    return json;
}

NotaFiscalCompraContract& NotaFiscalCompraContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "NotaFiscalCompraContract");
    NotaFiscalCompraDto r;
    // Also brings back the last change time, which toJson writes apart from the other base fields.
    r.base = l.base();
    const std::optional<EnumSituacaoNotaFiscalCompra> situacao =
        EnumSituacaoNotaFiscalCompraExtension::getByValue(l.inteiroObrigatorio("situacao"));
    if (!situacao) l.falhar("situacao");
    r.situacao = *situacao;
    r.numero = l.inteiroObrigatorio("numero");
    r.serie = l.inteiroObrigatorio("serie");
    r.dataHoraEmissao = l.dataHora("dataHoraEmissao");
    // The reader returns an invalid date for a null or absent key, so this check is what makes the
    // issue date required.
    if (!r.dataHoraEmissao.isValid()) l.falhar("dataHoraEmissao");
    r.chaveAcesso = l.textoObrigatorio("chaveAcesso");
    r.valorTotal = l.numeroObrigatorio("valorTotal");
    r.cpfCnpjFornecedor = l.textoObrigatorio("cpfCnpjFornecedor");
    r.nomeFornecedor = l.textoObrigatorio("nomeFornecedor");
    if (const QString xml = l.texto("xmlCompactado"); !xml.isNull()) {
        // Without the abort option Qt skips characters outside the Base64 alphabet and would
        // return a damaged archive instead of an error.
        auto decodificado = QByteArray::fromBase64Encoding(xml.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decodificado) l.falhar("xmlCompactado");
        r.xmlCompactado = std::move(*decodificado);
    }
    r.manifestacaoRealizada = l.flagObrigatorio("manifestacaoRealizada");
    // Only the id travels, so the operator comes back with a null name.
    if (const QString idOperador = l.texto("idOperador"); !idOperador.isNull()) r.operador = OperadorSimple{idOperador, QString()};
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
