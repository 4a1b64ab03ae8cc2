/*
 * Builds purchase invoices from a full authorised document or from a distribution summary, and
 * turns stored XML back into a document model. Both importers test their fields one by one, raise
 * at the first they cannot read, and only then fill a record made by nova. fromNfeProc leaves the
 * XML unzipped in xmlCompactado, while descompactarZipXml and toNFe expect it zipped, so
 * compression has to come between them. A summary or a bare reference has no XML, and both readers
 * then give none.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"

#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_nota_fiscal_eletronica/src/shared/chave_acesso_nfe.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace nota_fiscal_compra_dto {

// Never returns, so callers may dereference an optional right after testing it. The item brings
// its own article: "a série" gives "Não foi possível obter a série."
[[noreturn]] void falhar(const QString& item) { throw AppException(QStringLiteral("Não foi possível obter ") + item + u'.'); }

bool ausenteOuEmBranco(const QString& texto) { return texto.trimmed().isEmpty(); }

std::optional<int> inteiro(const QString& texto) {
    bool ok = false;
    const int valor = texto.toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

std::optional<double> decimal(const QString& texto) {
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

// The issue time starts as the current moment, so a bare reference has a valid date too; both
// importers overwrite it with the document's own.
NotaFiscalCompraDto nova(const QString& id) {
    NotaFiscalCompraDto nota;
    nota.base = BaseDtoFields{id, {}, {}, {}};
    nota.dataHoraEmissao = BaseDtoTime::now();
    return nota;
}

}  // namespace nota_fiscal_compra_dto

NotaFiscalCompraDto NotaFiscalCompraDto::fromNfeProc(const NFeProc& nfeProc, const QByteArray& xml) {
    using namespace nota_fiscal_compra_dto;
    const std::optional<InfNFe>& inf = nfeProc.NFe.infNFe;
    const Emit emitente = inf ? inf->emitente : Emit();
    const Ide ide = inf ? inf->ide : Ide();
    // A missing level of the totals gives a null text, which decimal turns into none and the last
    // check refuses as "o valor total".
    const QString vNF = inf && inf->total && inf->total->ICMSTot ? inf->total->ICMSTot->vNF : QString();
    const QString& chNFe = nfeProc.protNFe.infProt.chNFe;

    if (ausenteOuEmBranco(emitente.xFant) && ausenteOuEmBranco(emitente.xNome)) falhar(QStringLiteral("o nome do fornecedor"));
    if (ausenteOuEmBranco(emitente.CNPJ) && ausenteOuEmBranco(emitente.CPF)) falhar(QStringLiteral("o CPF/CNPJ do fornecedor"));
    // Only a null key is refused: an empty chNFe element passes and leaves chaveAcesso empty.
    if (chNFe.isNull()) falhar(QStringLiteral("a chave de acesso"));
    const std::optional<int> serie = inteiro(ide.serie);
    if (!serie) falhar(QStringLiteral("a série"));
    const std::optional<int> numeroNota = inteiro(ide.nNF);
    if (!numeroNota) falhar(QStringLiteral("o número"));
    if (ausenteOuEmBranco(ide.dhEmi)) falhar(QStringLiteral("a data e hora de emissão"));
    const std::optional<double> total = decimal(vNF);
    if (!total) falhar(QStringLiteral("o valor total"));

    NotaFiscalCompraDto nota = nova(Uuid::v1());
    nota.nomeFornecedor = emitente.xFant.isNull() ? emitente.xNome : emitente.xFant;
    nota.cpfCnpjFornecedor = emitente.CNPJ.isNull() ? emitente.CPF : emitente.CNPJ;
    nota.chaveAcesso = chNFe;
    nota.serie = *serie;
    nota.numero = *numeroNota;
    nota.dataHoraEmissao = DateTimeUtils::parseIfNotNull(ide.dhEmi);
    nota.xmlCompactado = xml;
    // Replaces the default aguardandoXml, since the XML came with the document.
    nota.situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
    nota.valorTotal = *total;
    nota.manifestacaoRealizada = true;
    return nota;
}

NotaFiscalCompraDto NotaFiscalCompraDto::fromResNfe(const ResNfe& resumo) {
    using namespace nota_fiscal_compra_dto;
    if (ausenteOuEmBranco(resumo.xFant) && ausenteOuEmBranco(resumo.xNome)) falhar(QStringLiteral("o nome do fornecedor"));
    if (resumo.CNPJ.isNull() && resumo.CPF.isNull()) falhar(QStringLiteral("o CPF/CNPJ do fornecedor"));
    // Tested before the extraction, so an absent key is reported in the same words as in
    // fromNfeProc; a key of the wrong length raises the extraction's own message.
    if (resumo.chNFe.isNull()) falhar(QStringLiteral("a chave de acesso"));
    // The summary carries no series or number of its own: the key holds both.
    const ChaveAcessoNFe chave = ChaveAcessoNFe::extract(resumo.chNFe);
    // In a key ending in 550010000045611000045614, the series digits 001 read as 1 and the number
    // digits 000004561 as 4561.
    const std::optional<int> serie = inteiro(chave.serie);
    if (!serie) falhar(QStringLiteral("a série"));
    const std::optional<int> numeroNota = inteiro(chave.numero);
    if (!numeroNota) falhar(QStringLiteral("o número"));
    if (ausenteOuEmBranco(resumo.dhEmi)) falhar(QStringLiteral("a data e hora de emissão"));
    const std::optional<double> total = decimal(resumo.vNF);
    if (!total) falhar(QStringLiteral("o valor total"));

    // The status, the XML and the manifestation flag keep their defaults: awaiting XML, empty and
    // false.
    NotaFiscalCompraDto nota = nova(Uuid::v1());
    nota.nomeFornecedor = resumo.xFant.isNull() ? resumo.xNome : resumo.xFant;
    nota.cpfCnpjFornecedor = resumo.CNPJ.isNull() ? resumo.CPF : resumo.CNPJ;
    nota.chaveAcesso = resumo.chNFe;
    nota.serie = *serie;
    nota.numero = *numeroNota;
    nota.valorTotal = *total;
    nota.dataHoraEmissao = DateTimeUtils::parseIfNotNull(resumo.dhEmi);
    return nota;
}

NotaFiscalCompraDto NotaFiscalCompraDto::novo(const QString& id) { return nota_fiscal_compra_dto::nova(id); }

std::optional<QByteArray> NotaFiscalCompraDto::descompactarZipXml() const {
    if (xmlCompactado.isEmpty()) return std::nullopt;
    return XmlCompactadoNotaFiscalCompra::descompactar(chaveAcesso, xmlCompactado);
}

std::optional<NFe> NotaFiscalCompraDto::toNFe() const {
    const std::optional<QByteArray> xml = descompactarZipXml();
    if (!xml || xml->isEmpty()) return std::nullopt;
    NFeProc nfeProc;
    // Parsed anew on each call, with nothing cached; the caller gets the invoice without its
    // protocol.
    nfeProc.parse(XmlElement::fromXml(*xml));
    return nfeProc.NFe;
}
