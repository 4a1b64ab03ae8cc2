#include "pkg_nota_fiscal_eletronica/src/nfe_builder/paf_nfce/menu_fiscal/menu_fiscal.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature.h"
#include "pkg_xml_signature/src/c14n.h"

namespace menu_fiscal_impl {

// How an empty arquivo and menuFiscal end, in the document as in the canonical text.
const QByteArray kEnd = QByteArrayLiteral("</arquivo></menuFiscal>");

XmlNode root(const MenuFiscal& menu) {
    XmlNode e(QStringLiteral("menuFiscal"));
    e.setAttribute(QStringLiteral("xmlns"), menu.namespaceUri);
    XmlNode& arquivo = e.appendChild(XmlNode(QStringLiteral("arquivo")));
    arquivo.setExpandEmpty(true);
    arquivo.setAttribute(QStringLiteral("nroArquivo"), menu.nroArquivo);
    // Eight digits, day and month with their leading zeros.
    arquivo.setAttribute(QStringLiteral("data"), menu.momento.toString(QStringLiteral("ddMMyyyy")));
    arquivo.setAttribute(QStringLiteral("hora"), menu.momento.toString(QStringLiteral("HHmmss")));
    arquivo.setAttribute(QStringLiteral("arqBD"), menu.arqBD);
    arquivo.setAttribute(QStringLiteral("arqSist"), menu.arqSist);
    return e;
}

}  // namespace menu_fiscal_impl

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
    QByteArray xml;
    Writer writer(*this, [&xml](QByteArrayView piece) { xml.append(piece); });
    writer.append(texto.toUtf8());
    writer.finish();
    XmlElement e = XmlElement::fromXml(xml);
    ::Signature confirmacao;
    confirmacao.parse(e);
    return e;
}

void MenuFiscal::parse(const XmlElement&) {}

MenuFiscal::Writer::Writer(const MenuFiscal& menu, std::function<void(QByteArrayView)> out)
    : signer_(menu.signatureHelper), out_(std::move(out)), root_(menu_fiscal_impl::root(menu)) {
    namespace impl = menu_fiscal_impl;
    // With arquivo empty, the canonical text and the document are the whole ones without the
    // character data, which goes right before the two end tags. The document keeps the
    // attributes in their order; the canonical text sorts them.
    const QByteArray canonical = C14N::canonicalText({}, root_);
    digest_.add(QByteArrayView(canonical).chopped(impl::kEnd.size()));
    const QByteArray document = root_.toXml();
    out_(QByteArrayView(document).chopped(impl::kEnd.size()));
    out_("<![CDATA[");
}

void MenuFiscal::Writer::append(QByteArrayView utf8) {
    pending_.append(utf8);
    const qsizetype whole = pending_.size() - pending_.size() % 3;
    if (whole == 0) return;
    write(QByteArray::fromRawData(pending_.constData(), whole).toBase64());
    pending_.remove(0, whole);
}

void MenuFiscal::Writer::finish() {
    if (!pending_.isEmpty()) write(pending_.toBase64());
    pending_.clear();
    digest_.add(menu_fiscal_impl::kEnd);
    // Inside menuFiscal, after arquivo: its canonical text rests on menuFiscal's declaration.
    const XmlNode signature = signer_.signature(digest_, QString(), {&root_});
    out_("]]></arquivo>");
    out_(signature.toXml());
    out_("</menuFiscal>");
}

void MenuFiscal::Writer::write(QByteArrayView base64) {
    digest_.add(base64);
    out_(base64);
}
