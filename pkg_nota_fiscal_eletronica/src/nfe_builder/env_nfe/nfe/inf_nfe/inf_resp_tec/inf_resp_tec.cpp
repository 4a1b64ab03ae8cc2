/*
 * Holds the contact data of the technical responsible, with an optional CSRT identifier and hash,
 * and converts it to and from XML. The constructor checks the values on the way in, while parse
 * takes them as the element has them. The hash is computed separately by calculaHashCSRT and
 * handed to the constructor ready made.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_resp_tec/inf_resp_tec.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

#include <QCryptographicHash>

// The hash comes before the identifier and both are strings, so swapping them compiles. The hash
// is stored unchecked, whereas the identifier must have two digits when given.
InfRespTec::InfRespTec(const Responsavel& r, const QString& hash, const QString& id) {
    using StringExtension::toNFe;
    CNPJ = toNFe(r.CNPJ, Tipo::A, true, 14, 14, QStringLiteral("CNPJ do responsável técnico"));
    xContato = toNFe(r.xContato, Tipo::C, true, 2, 60, QStringLiteral("Nome do responsável técnico"));
    email = toNFe(r.email, std::nullopt, true, 6, 60, QStringLiteral("E-mail do responsável técnico"));
    fone = toNFe(r.fone, Tipo::N, true, 6, 14, QStringLiteral("Telefone do responsável técnico"));
    idCSRT = StringExtension::toNFeWhenGiven(id, Tipo::N, false, 2, 2, QStringLiteral("Identificador do CSRT"));
    hashCSRT = hash;
}

// SHA-1 yields 20 bytes, which Base64 turns into 28 characters. The order matters: the CSRT first,
// then the key.
QString InfRespTec::calculaHashCSRT(const QString& csrt, const QString& chaveAcesso) {
    const QByteArray digest =
        QCryptographicHash::hash((csrt + chaveAcesso).toLatin1(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toBase64());
}

XmlElement InfRespTec::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("infRespTec"));
    e.appendTextChild(QStringLiteral("CNPJ"), CNPJ);
    e.appendTextChild(QStringLiteral("xContato"), xContato);
    e.appendTextChild(QStringLiteral("email"), email);
    e.appendTextChild(QStringLiteral("fone"), fone);
    // Both CSRT fields stay null in a document without CSRT, and then neither element is written.
    e.appendTextChild(QStringLiteral("idCSRT"), idCSRT);
    e.appendTextChild(QStringLiteral("hashCSRT"), hashCSRT);
    return e;
}

void InfRespTec::parse(const XmlElement& e) {
    CNPJ = e.childText(QStringLiteral("CNPJ"));
    xContato = e.childText(QStringLiteral("xContato"));
    email = e.childText(QStringLiteral("email"));
    fone = e.childText(QStringLiteral("fone"));
    idCSRT = e.childText(QStringLiteral("idCSRT"));
    hashCSRT = e.childText(QStringLiteral("hashCSRT"));
}
