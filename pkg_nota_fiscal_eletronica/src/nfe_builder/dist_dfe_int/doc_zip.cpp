/*
 * Picks the model for a distributed document by its schema name, then decodes the content and
 * parses it into that model.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/doc_zip.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/proc_evento_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/shared/gzip_utils.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace doc_zip_impl {

XmlElement decode(const XmlElement& entry, qsizetype limite, QByteArray& conteudo) {
    const auto decoded = QByteArray::fromBase64Encoding(entry.textContent().trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw FormatException(QStringLiteral("O conteúdo do documento distribuído não está em base64."));
    // The bytes are stored before the XML is parsed, so a malformed document throws with conteudo
    // already filled; LoteDistDFeInt::parse clears it when it catches.
    conteudo = GZipUtils::unzip(*decoded, limite);
    return XmlElement::fromXml(conteudo);
}

// The value is returned only after a complete parse, so an exception leaves the caller's optional
// empty.
template <typename T>
std::optional<T> read(const XmlElement& entry, qsizetype limite, QByteArray& conteudo) {
    T document;
    document.parse(decode(entry, limite, conteudo));
    return document;
}

} // namespace doc_zip_impl

QString DocZip::schemaSemVersao() const { return schema.isNull() ? QString() : schema.section(u'_', 0, 0); }

XmlElement DocZip::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("docZip"));
    e.setAttribute(QStringLiteral("schema"), schema);
    return e;
}

void DocZip::parse(const XmlElement& e) { parse(e, GZipUtils::kMaxUnzippedSize); }

void DocZip::parse(const XmlElement& e, qsizetype limite) {
    // Both attributes are set before any decoding, so an entry that fails can still be identified.
    schema = e.attribute(QStringLiteral("schema"));
    NSU = e.attribute(QStringLiteral("NSU"));
    conteudo.clear();
    falha.clear();
    resNfe.reset();
    nfeProc.reset();
    resEvento.reset();
    const QString kind = schemaSemVersao();
    // A kind not named here is no error: it keeps its schema and NSU, and conteudo stays empty.
    if (kind == u"resNFe")
        resNfe = doc_zip_impl::read<ResNfe>(e, limite, conteudo);
    else if (kind == u"procNFe")
        nfeProc = doc_zip_impl::read<NFeProc>(e, limite, conteudo);
    else if (kind == u"resEvento")
        resEvento = doc_zip_impl::read<ResEvento>(e, limite, conteudo);
    else if (kind == u"procEventoNFe")
        doc_zip_impl::read<ProcEventoNFe>(e, limite, conteudo); // must be readable; the import has no use for it
}
