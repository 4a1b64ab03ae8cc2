/*
 * Converts the caller's typed or loose values into the texts of the ide element, writes them out
 * and reads them back. The constructor is the checking path: each text passes through the toNFe
 * helpers, which clean, cut or refuse it. parse is the unchecked path and stores what the XML
 * holds, so a received document can be written back unchanged. build serves both and works from
 * the stored texts alone, leaving out the ones that are null.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ide.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace ide_impl {

// An invalid QDateTime becomes a null QString, and build then writes no element for it; this is
// how dhSaiEnt and dhCont stay out of an ordinary document.
QString optionalDateTime(const QDateTime& value) {
    return value.isValid() ? DateTimeExtension::toNFeDateTime(value) : QString();
}

} // namespace ide_impl

// The assignments run in layout order and the first refused value throws, so their order decides
// which field is reported: with a null natOp and a tpNF of "x", the error names natOp.
Ide::Ide(const Args& a) {
    using StringExtension::toNFe;
    using StringExtension::toNFeWhenGiven;
    // toNFeWhenGiven lets a null text through as absent, but an empty text counts as given and is
    // refused as a missing field. The plain toNFe with the required flag refuses null as well.
    cUF = toNFeWhenGiven(a.cUF, Tipo::N, true, 2, 2, QStringLiteral("Código da UF do emitente"));
    cNF = toNFe(a.cNF, Tipo::N, true, 8, 8, QStringLiteral("Código numérico que compõe a chave de acesso"));
    natOp = toNFe(a.natOp, Tipo::C, true, 1, 60, QStringLiteral("Descrição da natureza da operação"));
    mod = toNFe(a.mod, Tipo::N, true, 2, 2, QStringLiteral("Código do modelo do documento fiscal"));
    // The last two numbers are the length range, and a longer value is cut, not refused: serie
    // "1234" becomes "123", and nNF "1234567890" becomes "123456789".
    serie = toNFe(a.serie, Tipo::N, true, 1, 3, QStringLiteral("Série do documento fical"));
    nNF = toNFe(a.nNF, Tipo::N, true, 1, 9, QStringLiteral("Número do documento fiscal"));
    // The emission moment enters the access key; a document cannot be built without it.
    if (!a.dhEmi.isValid())
        throw CampoObrigatorioException(QStringLiteral("Data e hora de emissão"));
    dhEmi = DateTimeExtension::toNFeDateTime(a.dhEmi);
    dhSaiEnt = ide_impl::optionalDateTime(a.dhSaiEnt);
    tpNF = toNFe(a.tpNF, Tipo::N, true, 1, 1, QStringLiteral("Tipo de operação"));
    idDest = toNFe(a.idDest, Tipo::N, true, 1, 1, QStringLiteral("Identificador de local de destino da operação"));
    cMunFG = toNFeWhenGiven(a.cMunFG, Tipo::N, true, 7, 7,
                            QStringLiteral("Código do município de ocorrência do fato gerador"));
    tpImp = toNFe(a.tpImp, Tipo::N, true, 1, 1, QStringLiteral("Formato de impressão do DANFE"));
    tpEmis = toNFeWhenGiven(a.tpEmis, Tipo::N, true, 1, 1, QStringLiteral("Tipo de emissão da nota fiscal"));
    tpAmb = toNFeWhenGiven(a.tpAmb, Tipo::N, true, 1, 1, QStringLiteral("Identificação do ambiente"));
    finNFe = toNFe(a.finNFe, Tipo::N, true, 1, 1, QStringLiteral("Finalidade de emissão da nota fiscal"));
    indFinal = toNFe(a.indFinal, Tipo::N, true, 1, 1, QStringLiteral("Indica operação com consumidor final"));
    indPres = toNFe(a.indPres, Tipo::N, true, 1, 1, QStringLiteral("Indicador de presença"));
    indIntermed = toNFe(a.indIntermed, Tipo::N, true, 1, 1,
                        QStringLiteral("Indicador de Intermediador/Marketplace"));
    // Fixed at "0" and not taken from Args; only parse can bring in another value.
    procEmi = toNFe(QStringLiteral("0"), Tipo::N, true, 1, 1, QStringLiteral("Processo de emissão da nota fiscal"));
    verProc = toNFe(a.verProc, Tipo::C, true, 1, 20, QStringLiteral("Versão do processo de emissão da nota fiscal"));
    // The list is copied, but each NFref holds a shared_ptr, so the referenced items themselves
    // are shared with the caller's Args.
    nfRef = a.nfRef;
    dhCont = ide_impl::optionalDateTime(a.dhCont);
    // Not required, yet bound to its range once given: a text of 12 characters is refused as
    // invalid, and one of 300 is cut to 256.
    xJust = toNFeWhenGiven(a.xJust, Tipo::C, false, 15, 256,
                           QStringLiteral("Justificativa da entrada em contingência"));
}

// Replaces the emission text only; cDV, cNF and the other fields keep their values.
void Ide::setDhEmi(const QDateTime& dateTime) { dhEmi = DateTimeExtension::toNFeDateTime(dateTime); }

// The order of the appends is the order of the elements in the XML, which the NF-e layout fixes,
// so a new field must go in at its layout position. The parent argument is not used.
XmlElement Ide::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("ide"));
    e.appendTextChild(QStringLiteral("cUF"), cUF);
    e.appendTextChild(QStringLiteral("cNF"), cNF);
    e.appendTextChild(QStringLiteral("natOp"), natOp);
    e.appendTextChild(QStringLiteral("mod"), mod);
    e.appendTextChild(QStringLiteral("serie"), serie);
    e.appendTextChild(QStringLiteral("nNF"), nNF);
    e.appendTextChild(QStringLiteral("dhEmi"), dhEmi);
    e.appendTextChild(QStringLiteral("dhSaiEnt"), dhSaiEnt);
    e.appendTextChild(QStringLiteral("tpNF"), tpNF);
    e.appendTextChild(QStringLiteral("idDest"), idDest);
    e.appendTextChild(QStringLiteral("cMunFG"), cMunFG);
    e.appendTextChild(QStringLiteral("tpImp"), tpImp);
    e.appendTextChild(QStringLiteral("tpEmis"), tpEmis);
    // The constructor never sets cDV, so the element is missing until a caller assigns the field
    // or parse reads it.
    e.appendTextChild(QStringLiteral("cDV"), cDV);
    e.appendTextChild(QStringLiteral("tpAmb"), tpAmb);
    e.appendTextChild(QStringLiteral("finNFe"), finNFe);
    e.appendTextChild(QStringLiteral("indFinal"), indFinal);
    e.appendTextChild(QStringLiteral("indPres"), indPres);
    e.appendTextChild(QStringLiteral("indIntermed"), indIntermed);
    e.appendTextChild(QStringLiteral("procEmi"), procEmi);
    e.appendTextChild(QStringLiteral("verProc"), verProc);
    // The contingency pair stands after verProc and before the references.
    e.appendTextChild(QStringLiteral("dhCont"), dhCont);
    e.appendTextChild(QStringLiteral("xJust"), xJust);
    for (const NFref& ref : nfRef)
        e.appendChild(ref.build(&e));
    return e;
}

// Takes the texts as they are, without toNFe: a verProc of " 1.0 " keeps its spaces. Every field
// is overwritten, so nothing from an earlier parse or from the constructor remains.
void Ide::parse(const XmlElement& e) {
    cUF = e.childText(QStringLiteral("cUF"));
    cNF = e.childText(QStringLiteral("cNF"));
    natOp = e.childText(QStringLiteral("natOp"));
    mod = e.childText(QStringLiteral("mod"));
    serie = e.childText(QStringLiteral("serie"));
    nNF = e.childText(QStringLiteral("nNF"));
    dhEmi = e.childText(QStringLiteral("dhEmi"));
    dhSaiEnt = e.childText(QStringLiteral("dhSaiEnt"));
    tpNF = e.childText(QStringLiteral("tpNF"));
    idDest = e.childText(QStringLiteral("idDest"));
    cMunFG = e.childText(QStringLiteral("cMunFG"));
    tpImp = e.childText(QStringLiteral("tpImp"));
    tpEmis = e.childText(QStringLiteral("tpEmis"));
    cDV = e.childText(QStringLiteral("cDV"));
    tpAmb = e.childText(QStringLiteral("tpAmb"));
    finNFe = e.childText(QStringLiteral("finNFe"));
    indFinal = e.childText(QStringLiteral("indFinal"));
    indPres = e.childText(QStringLiteral("indPres"));
    indIntermed = e.childText(QStringLiteral("indIntermed"));
    procEmi = e.childText(QStringLiteral("procEmi"));
    verProc = e.childText(QStringLiteral("verProc"));
    dhCont = e.childText(QStringLiteral("dhCont"));
    xJust = e.childText(QStringLiteral("xJust"));
    // Without the clear, parsing into an object already in use would add the new references to the
    // old ones.
    nfRef.clear();
    for (const XmlElement* child : e.childElements(QStringLiteral("NFref"))) {
        NFref ref;
        // An unknown kind of reference throws from here, after the text fields above have already
        // been replaced.
        ref.parse(*child);
        nfRef.append(ref);
    }
}
