/*
 * Builds the supplementary block with the QR Code and the lookup address. Build gathers a few
 * values from the invoice tree, joins them with bars in the layout of QR Code version 2 or 3, and
 * adds a hash in version 2 or, when tpEmis is 9, a signature in version 3. The finished text is
 * stored in qrCode, so later builds reuse it. Parse fills the same field from received XML, which
 * makes such a block come out with its original QR Code.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe_supl/inf_nfe_supl.h"

#include "pkg_utils/exceptions/app_exception.h"

#include <QCryptographicHash>

namespace inf_nfe_supl_impl {

// The first element of each name at any depth below `e`, in document order, in one walk: the
// names sit in groups before, between and after a long document's lines. The lines hold none
// of them and are most of the tree, so the walk steps over them.
void findFirst(const XmlElement& e, const QStringList& names, QList<const XmlElement*>& found, qsizetype& missing) {
    for (const XmlElement& child : e.nodes()) {
        // Checked before each child, so the walk ends at every level as soon as the last name is
        // found.
        if (missing == 0)
            return;
        if (!child.isElement() || child.name() == u"det")
            continue;
        const qsizetype i = names.indexOf(child.name());
        // Later elements of the same name are ignored and don't lower the count again, which would
        // end the walk too early.
        if (i >= 0 && !found[i]) {
            found[i] = &child;
            --missing;
        }
        // Descends into matched elements as well, because infNFe itself contains most of the other
        // names.
        findFirst(child, names, found, missing);
    }
}

// The result has one entry per name, at the same index, and null where nothing was found; a null
// start element gives all nulls. The pointers lead into the given tree and hold only while it is
// alive and unchanged.
QList<const XmlElement*> findFirst(const XmlElement* e, const QStringList& names) {
    QList<const XmlElement*> found(names.size(), nullptr);
    qsizetype missing = names.size();
    if (e)
        findFirst(*e, names, found, missing);
    return found;
}

// Turns an element that wasn't found into a null text, so callers needn't check each pointer.
QString textOf(const XmlElement* e) { return e ? e->textContent() : QString(); }

} // namespace inf_nfe_supl_impl

using inf_nfe_supl_impl::findFirst;
using inf_nfe_supl_impl::textOf;

// Leaves qrCode null, which is what makes the first build generate it. The CSC number becomes
// plain decimal text without leading zeros.
InfNFeSupl::InfNFeSupl(Args args)
    : urlQrCode(std::move(args.urlQrCode)),
      urlChave(std::move(args.urlChave)),
      versaoQrCode(std::move(args.versaoQrCode)),
      idCsc(QString::number(args.idCsc)),
      csc(std::move(args.csc)),
      signatureHelper(std::move(args.signatureHelper)) {}

InfNFeSupl::Documento InfNFeSupl::documento(const XmlElement* nfe) {
    // The positions matter: achados is read by index below, so a name added or moved here needs
    // the same change there.
    static const QStringList nomes{QStringLiteral("infNFe"), QStringLiteral("tpAmb"),       QStringLiteral("tpEmis"),
                                   QStringLiteral("dhEmi"),  QStringLiteral("vNF"),         QStringLiteral("DigestValue"),
                                   QStringLiteral("dest")};
    const QList<const XmlElement*> achados = findFirst(nfe, nomes);
    Documento d;
    // Drops the three-character NFe prefix of the Id and leaves the bare access key.
    d.chave = achados[0] ? achados[0]->attribute(QStringLiteral("Id")).mid(3) : QString();
    d.tpAmb = textOf(achados[1]);
    d.tpEmis = textOf(achados[2]);
    // In a timestamp of the form yyyy-MM-ddT..., positions 8 and 9 are the two digits of the day.
    d.dia = textOf(achados[3]).mid(8, 2);
    d.vNF = textOf(achados[4]);
    d.digestValue = textOf(achados[5]);
    // Searched inside dest alone, since a search of the whole invoice would meet the issuer's CNPJ
    // first. Without a recipient both texts are null.
    const QList<const XmlElement*> destinatario = findFirst(achados[6], {QStringLiteral("CNPJ"), QStringLiteral("CPF")});
    d.cnpjDest = textOf(destinatario[0]);
    d.cpfDest = textOf(destinatario[1]);
    return d;
}

XmlElement InfNFeSupl::build(const XmlElement* parent) const {
    // The parent is read only while there is no QR Code yet, so it must already hold the values
    // needed, including DigestValue for version 2 when tpEmis is 9. Once set, the text is kept
    // even if another parent is passed.
    if (qrCode.isNull()) {
        const Documento d = documento(parent);
        if (versaoQrCode == u"2")
            qrCode = _conteudoQrCode2(d);
        else if (versaoQrCode == u"3")
            qrCode = _conteudoQrCode3(d);
    }
    XmlElement e(QStringLiteral("infNFeSupl"));
    // For a version other than 2 or 3 nothing was generated, and the block holds just the address.
    if (!qrCode.isNull()) {
        XmlElement child(QStringLiteral("qrCode"));
        // CDATA keeps the URL as literal text, with no escaping of its characters.
        child.appendChild(XmlElement::cdata(qrCode));
        e.appendChild(std::move(child));
    }
    e.appendTextChild(QStringLiteral("urlChave"), urlChave);
    return e;
}

void InfNFeSupl::parse(const XmlElement& element) {
    const XmlElement* child = element.firstChild(QStringLiteral("qrCode"));
    qrCode = child ? child->textContent() : QString();
    // The base address is what precedes the first question mark: "base?p=x" gives "base".
    urlQrCode = qrCode.isEmpty() ? QString() : qrCode.section(u'?', 0, 0);
    urlChave = element.childText(QStringLiteral("urlChave"));
    // With the version cleared, a later build can't generate a QR Code for a received block that
    // had none. The CSC and the signer belong to the earlier configuration and are dropped with
    // it.
    versaoQrCode.clear();
    idCsc.clear();
    csc.clear();
    signatureHelper.reset();
}

// Normally the result is key|2|tpAmb|idCsc. When tpEmis is 9, the day, total and digest go in
// before idCsc, giving seven parts.
QString InfNFeSupl::_parametrosQrCode2(const Documento& d) const {
    QStringList parametros{d.chave, QStringLiteral("2"), d.tpAmb};
    if (d.tpEmis == u"9")
        parametros << d.dia << d.vNF << _toHex(d.digestValue);
    parametros << idCsc;
    return parametros.join(u'|');
}

// The CSC is appended directly, with no bar, and enters the hash alone; the URL shows just its
// number.
QString InfNFeSupl::_hashQRCode(const QString& parametros) const { return _toSha1Hex(parametros + csc); }

QString InfNFeSupl::_conteudoQrCode2(const Documento& d) const {
    const QString parametros = _parametrosQrCode2(d);
    // The hash must cover exactly the parameters that are published, so the same string is used
    // for both.
    return urlQrCode + QStringLiteral("?p=") + parametros + u'|' + _hashQRCode(parametros);
}

// Three parts are enough unless tpEmis is 9; then the day, total, recipient type, recipient
// document and signature follow.
QStringList InfNFeSupl::_parametrosQrCode300(const Documento& d) const {
    QStringList parametros{d.chave, QStringLiteral("3"), d.tpAmb};
    if (d.tpEmis != u"9")
        return parametros;
    QString tipo;
    QString identificacao;
    // A CNPJ takes precedence over a CPF. With neither, both texts stay empty but are still added,
    // so the positions hold: the total is followed by three bars and then the signature.
    if (!d.cnpjDest.isEmpty()) {
        tipo = QStringLiteral("1");
        identificacao = d.cnpjDest;
    } else if (!d.cpfDest.isEmpty()) {
        tipo = QStringLiteral("2");
        identificacao = d.cpfDest;
    }
    parametros << d.dia << d.vNF << tipo << identificacao;
    // The text is joined before the signature is added, so it covers all the parts ahead of it but
    // not itself.
    parametros << assinar(parametros.join(u'|'));
    return parametros;
}

QString InfNFeSupl::_conteudoQrCode3(const Documento& d) const {
    return urlQrCode + QStringLiteral("?p=") + _parametrosQrCode300(d).join(u'|');
}

QString InfNFeSupl::assinar(const QString& texto) const {
    // Reached just for version 3 with tpEmis 9, so the other QR Codes can be built without a
    // signer.
    if (!signatureHelper)
        throw AppException(QStringLiteral("Não foi possível assinar o QR Code."));
    return signatureHelper->signText(texto);
}

// Hashes the UTF-8 bytes and returns 40 uppercase hexadecimal digits; a change of case would
// change the published QR Code.
QString InfNFeSupl::_toSha1Hex(const QString& texto) {
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
}

QString InfNFeSupl::_toHex(const QString& texto) {
    return QString::fromLatin1(texto.toUtf8().toHex().toUpper());
}
