#include "pkg_nota_fiscal_eletronica/src/nfe_builder/paf_nfce/menu_fiscal/menu_fiscal.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature.h"

MenuFiscal::MenuFiscal(QString texto_, QString nroArquivo_, QDateTime momento_, SignatureHelper signatureHelper_)
    : texto(std::move(texto_)),
      nroArquivo(std::move(nroArquivo_)),
      momento(std::move(momento_)),
      signatureHelper(std::move(signatureHelper_)) {}

XmlElement MenuFiscal::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("menuFiscal"), namespaceUri());
    XmlElement arquivo(QStringLiteral("arquivo"));
    arquivo.appendChild(XmlElement::cdata(QString::fromLatin1(texto.toUtf8().toBase64())));
    arquivo.setAttribute(QStringLiteral("nroArquivo"), nroArquivo);
    // Day and month without leading zeros, as the layout's "dMy" asks.
    arquivo.setAttribute(QStringLiteral("data"), momento.toString(QStringLiteral("dMyyyy")));
    arquivo.setAttribute(QStringLiteral("hora"), momento.toString(QStringLiteral("HHmmss")));
    arquivo.setAttribute(QStringLiteral("arqBD"), arqBD);
    arquivo.setAttribute(QStringLiteral("arqSist"), arqSist);
    e.appendChild(arquivo);

    const XmlElement assinado = XmlElement::fromSignerTree(signatureHelper.sign(e.toSignerTree()));
    ::Signature confirmacao;
    confirmacao.parse(assinado);
    // The signer hands back the canonical form, where the base64 is plain text and the
    // attributes are sorted; the layout wants the section and the order above. Both have the
    // same canonical form, so the signature holds for the element written here.
    XmlElement result(e.name(), e.namespaceUri());
    result.appendChild(std::move(arquivo));
    result.appendChild(*assinado.firstChild(QStringLiteral("Signature")));
    return result;
}

void MenuFiscal::parse(const XmlElement&) {}
