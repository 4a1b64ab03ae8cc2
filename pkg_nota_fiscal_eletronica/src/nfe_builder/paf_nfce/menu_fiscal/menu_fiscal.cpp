#include "pkg_nota_fiscal_eletronica/src/nfe_builder/paf_nfce/menu_fiscal/menu_fiscal.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature.h"
#include "pkg_nota_fiscal_eletronica/src/shared/xml_element_signer.h"

MenuFiscal::MenuFiscal(QString texto_, QString nroArquivo_, QDateTime momento_, QString arqBD_, QString arqSist_,
                       QString namespaceUri_, SignatureHelper signatureHelper_)
    : texto(std::move(texto_)),
      nroArquivo(std::move(nroArquivo_)),
      momento(std::move(momento_)),
      arqBD(std::move(arqBD_)),
      arqSist(std::move(arqSist_)),
      namespaceUri(std::move(namespaceUri_)),
      signatureHelper(std::move(signatureHelper_)) {}

XmlElement MenuFiscal::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("menuFiscal"), namespaceUri);
    XmlElement arquivo(QStringLiteral("arquivo"));
    arquivo.appendChild(XmlElement::cdata(QString::fromLatin1(texto.toUtf8().toBase64())));
    arquivo.setAttribute(QStringLiteral("nroArquivo"), nroArquivo);
    // Eight digits, day and month with their leading zeros.
    arquivo.setAttribute(QStringLiteral("data"), momento.toString(QStringLiteral("ddMMyyyy")));
    arquivo.setAttribute(QStringLiteral("hora"), momento.toString(QStringLiteral("HHmmss")));
    arquivo.setAttribute(QStringLiteral("arqBD"), arqBD);
    arquivo.setAttribute(QStringLiteral("arqSist"), arqSist);
    e.appendChild(arquivo);

    XmlElementSigner::sign(e, signatureHelper);
    ::Signature confirmacao;
    confirmacao.parse(e);
    return e;
}

void MenuFiscal::parse(const XmlElement&) {}
