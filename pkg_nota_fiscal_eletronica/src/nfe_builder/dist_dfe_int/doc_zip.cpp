#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/doc_zip.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/proc_evento_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/shared/gzip_utils.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace doc_zip_impl {

XmlElement decode(const XmlElement& entry, qsizetype limite, qsizetype& tamanho) {
    const auto decoded = QByteArray::fromBase64Encoding(entry.textContent().trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw FormatException(QStringLiteral("O conteúdo do documento distribuído não está em base64."));
    // Counted in bytes, as the limit is: UTF-16 units would count a non-Latin text short.
    const QByteArray utf8 = GZipUtils::unzip(*decoded, limite).toUtf8();
    tamanho = utf8.size();
    return XmlElement::fromXml(utf8);
}

template <typename T>
std::optional<T> read(const XmlElement& entry, qsizetype limite, qsizetype& tamanho) {
    T document;
    document.parse(decode(entry, limite, tamanho));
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
    schema = e.attribute(QStringLiteral("schema"));
    tamanhoDescompactado = 0;
    resNfe.reset();
    nfeProc.reset();
    resEvento.reset();
    const QString kind = schemaSemVersao();
    if (kind == u"resNFe")
        resNfe = doc_zip_impl::read<ResNfe>(e, limite, tamanhoDescompactado);
    else if (kind == u"procNFe")
        nfeProc = doc_zip_impl::read<NFeProc>(e, limite, tamanhoDescompactado);
    else if (kind == u"resEvento")
        resEvento = doc_zip_impl::read<ResEvento>(e, limite, tamanhoDescompactado);
    else if (kind == u"procEventoNFe")
        doc_zip_impl::read<ProcEventoNFe>(e, limite, tamanhoDescompactado); // must be readable; the import has no use for it
}
