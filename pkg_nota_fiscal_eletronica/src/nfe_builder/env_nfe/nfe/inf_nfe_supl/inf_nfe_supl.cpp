#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe_supl/inf_nfe_supl.h"

#include "pkg_utils/exceptions/app_exception.h"

#include <QCryptographicHash>

namespace inf_nfe_supl_impl {

// The first element of that name at any depth below `e`, in document order.
const XmlElement* findDeep(const XmlElement& e, const QString& name) {
    for (const XmlElement& child : e.nodes()) {
        if (!child.isElement())
            continue;
        if (child.name() == name)
            return &child;
        if (const XmlElement* found = findDeep(child, name))
            return found;
    }
    return nullptr;
}

QString textDeep(const XmlElement* e, const QString& name) {
    const XmlElement* found = e ? findDeep(*e, name) : nullptr;
    return found ? found->textContent() : QString();
}

} // namespace inf_nfe_supl_impl

using inf_nfe_supl_impl::findDeep;
using inf_nfe_supl_impl::textDeep;

InfNFeSupl::InfNFeSupl(Args args)
    : urlQrCode(std::move(args.urlQrCode)),
      urlChave(std::move(args.urlChave)),
      versaoQrCode(std::move(args.versaoQrCode)),
      idCsc(QString::number(args.idCsc)),
      csc(std::move(args.csc)),
      signatureHelper(std::move(args.signatureHelper)) {}

InfNFeSupl::Documento InfNFeSupl::documento(const XmlElement* nfe) {
    Documento d;
    const XmlElement* inf = nfe ? findDeep(*nfe, QStringLiteral("infNFe")) : nullptr;
    d.chave = inf ? inf->attribute(QStringLiteral("Id")).mid(3) : QString();
    d.tpAmb = textDeep(nfe, QStringLiteral("tpAmb"));
    d.tpEmis = textDeep(nfe, QStringLiteral("tpEmis"));
    d.dia = textDeep(nfe, QStringLiteral("dhEmi")).mid(8, 2);
    d.vNF = textDeep(nfe, QStringLiteral("vNF"));
    d.digestValue = textDeep(nfe, QStringLiteral("DigestValue"));
    const XmlElement* dest = nfe ? findDeep(*nfe, QStringLiteral("dest")) : nullptr;
    d.cnpjDest = textDeep(dest, QStringLiteral("CNPJ"));
    d.cpfDest = textDeep(dest, QStringLiteral("CPF"));
    return d;
}

XmlElement InfNFeSupl::build(const XmlElement* parent) const {
    if (qrCode.isNull()) {
        const Documento d = documento(parent);
        if (versaoQrCode == u"2")
            qrCode = _conteudoQrCode2(d);
        else if (versaoQrCode == u"3")
            qrCode = _conteudoQrCode3(d);
    }
    XmlElement e(QStringLiteral("infNFeSupl"));
    if (!qrCode.isNull()) {
        XmlElement child(QStringLiteral("qrCode"));
        child.appendChild(XmlElement::cdata(qrCode));
        e.appendChild(std::move(child));
    }
    e.appendTextChild(QStringLiteral("urlChave"), urlChave);
    return e;
}

void InfNFeSupl::parse(const XmlElement& element) {
    const XmlElement* child = element.firstChild(QStringLiteral("qrCode"));
    qrCode = child ? child->textContent() : QString();
    urlQrCode = qrCode.isEmpty() ? QString() : qrCode.section(u'?', 0, 0);
    urlChave = element.childText(QStringLiteral("urlChave"));
    versaoQrCode.clear();
    idCsc.clear();
    csc.clear();
    signatureHelper.reset();
}

QString InfNFeSupl::_parametrosQrCode2(const Documento& d) const {
    QStringList parametros{d.chave, QStringLiteral("2"), d.tpAmb};
    if (d.tpEmis == u"9")
        parametros << d.dia << d.vNF << _toHex(d.digestValue);
    parametros << idCsc;
    return parametros.join(u'|');
}

QString InfNFeSupl::_hashQRCode(const QString& parametros) const { return _toSha1Hex(parametros + csc); }

QString InfNFeSupl::_conteudoQrCode2(const Documento& d) const {
    const QString parametros = _parametrosQrCode2(d);
    return urlQrCode + QStringLiteral("?p=") + parametros + u'|' + _hashQRCode(parametros);
}

QStringList InfNFeSupl::_parametrosQrCode300(const Documento& d) const {
    QStringList parametros{d.chave, QStringLiteral("3"), d.tpAmb};
    if (d.tpEmis != u"9")
        return parametros;
    QString tipo;
    QString identificacao;
    if (!d.cnpjDest.isEmpty()) {
        tipo = QStringLiteral("1");
        identificacao = d.cnpjDest;
    } else if (!d.cpfDest.isEmpty()) {
        tipo = QStringLiteral("2");
        identificacao = d.cpfDest;
    }
    parametros << d.dia << d.vNF << tipo << identificacao;
    parametros << assinar(parametros.join(u'|'));
    return parametros;
}

QString InfNFeSupl::_conteudoQrCode3(const Documento& d) const {
    return urlQrCode + QStringLiteral("?p=") + _parametrosQrCode300(d).join(u'|');
}

QString InfNFeSupl::assinar(const QString& texto) const {
    if (!signatureHelper)
        throw AppException(QStringLiteral("Não foi possível assinar o QR Code."));
    return signatureHelper->signText(texto);
}

QString InfNFeSupl::_toSha1Hex(const QString& texto) {
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
}

QString InfNFeSupl::_toHex(const QString& texto) {
    return QString::fromLatin1(texto.toUtf8().toHex().toUpper());
}
