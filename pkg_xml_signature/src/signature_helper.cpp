/*
 * Signs XML documents with RSA-SHA1 by building an XML-DSig Signature element, and signs plain
 * texts with the same key. For a document, the texts are normalised first, then the target is
 * found, canonicalised and digested; the digest goes into SignedInfo, whose own canonical text is
 * what the key signs. The order matters, because a change to the target or to the namespaces
 * around it after its step would no longer match the digest or the signature. The last private key
 * parsed is shared between calls and threads under a mutex. Failures are raised as
 * XmlSignatureException.
 */
#include "pkg_xml_signature/src/signature_helper.h"

#include "pkg_xml_signature/src/c14n.h"
#include "pkg_xml_signature/src/xml_dsig.h"
#include "pkg_xml_signature/src/xml_signature_exception.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace signature_helper_impl {

// Freeing drops one reference, so a key that the cache also holds outlives the caller's pointer.
struct PkeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyDeleter>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxDeleter>;

// The key text may come as PKCS#8 or as a PKCS#1 RSA key; either way what is left without
// the marker lines and white space is the base64 of its DER form.
PkeyPtr parsePrivateKey(QString text) {
    if (text.isNull() || text.trimmed().isEmpty())
        throw XmlSignatureException(QStringLiteral("O certificado digital não possui chave privada."));
    static const QRegularExpression markers(QStringLiteral("-----[A-Z0-9 ]+-----"));
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    text.remove(markers).remove(whitespace);
    // Decoding is strict: a character outside the base64 alphabet makes the key invalid instead of
    // being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const QString invalid = QStringLiteral("A chave privada do certificado digital é inválida.");
    if (!decoded || decoded.decoded.isEmpty())
        throw XmlSignatureException(invalid);
    // d2i_AutoPrivateKey advances the pointer it is given, hence a separate variable; the bytes
    // stay owned by `decoded`.
    const auto* der = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    PkeyPtr key(d2i_AutoPrivateKey(nullptr, &der, long(decoded.decoded.size())));
    // The DER may hold another kind of key, such as an elliptic curve one, which parses well but
    // cannot make an RSA signature.
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA"))
        throw XmlSignatureException(invalid);
    return key;
}

// The last key read, kept by its text: reading it again cost a third of each signature, and a
// shop signs every document with the one certificate. OpenSSL lets threads sign with one key.
PkeyPtr readPrivateKey(const Certificate& certificate) {
    static std::mutex mutex;
    static QString lastText;
    static PkeyPtr lastKey;
    const QString text = certificate.privateKeyCertBase64Clean();
    {
        const std::lock_guard lock(mutex);
        // The extra reference belongs to the returned pointer, so the key stays valid even if
        // another thread replaces the cached one meanwhile.
        if (lastKey && text == lastText && EVP_PKEY_up_ref(lastKey.get()) == 1)
            return PkeyPtr(lastKey.get());
    }
    // Parsing happens outside the lock. Two threads may then parse the same text at once; each
    // keeps its own key and the later one stays in the cache.
    PkeyPtr key = parsePrivateKey(text);
    const std::lock_guard lock(mutex);
    // Two owners need two references, one for `lastKey` and one for the caller. If the second
    // cannot be taken, the cache keeps its old pair of text and key, and the caller still gets the
    // new key.
    if (EVP_PKEY_up_ref(key.get()) == 1) {
        lastKey.reset(key.get());
        lastText = text;
    }
    return key;
}

const QString& signingFailed() {
    static const QString message = QStringLiteral("Não foi possível gerar a assinatura.");
    return message;
}

// Takes the data itself, not its digest: the SHA-1 is computed as part of the signing call.
QByteArray rsaSha1(const Certificate& certificate, const QByteArray& data) {
    PkeyPtr key = readPrivateKey(certificate);
    MdCtxPtr ctx(EVP_MD_CTX_new());
    // The key's size bounds the signature, so one call signs.
    size_t length = size_t(std::max(EVP_PKEY_get_size(key.get()), 0));
    if (!ctx || length == 0 || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1)
        throw XmlSignatureException(signingFailed());
    QByteArray signature(qsizetype(length), Qt::Uninitialized);
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size())) != 1)
        throw XmlSignatureException(signingFailed());
    // The signing call has set `length` to the bytes it wrote, so an unused tail is cut off.
    signature.resize(qsizetype(length));
    return signature;
}

// Whether simplified() would change the text: white space at an end, or any white space
// but a single space inside. Most texts need nothing, and are then kept without a copy.
bool needsSimplifying(const QString& text) {
    // Most texts are printable ASCII with single spaces between words, told apart with two
    // comparisons a character.
    bool afterSpace = true; // a space at the start is one too many
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u > u' ' && u < 0x7f) {
            afterSpace = false;
        } else if (u == u' ') {
            if (afterSpace)
                return true;
            afterSpace = true;
        } else if (c.isSpace()) {
            // A tab, a line break or a non-ASCII space is replaced by simplified() even when it
            // stands alone.
            return true;
        } else {
            afterSpace = false;
        }
    }
    // Catches a single space at the end, as in "a ". An empty text also leaves the flag set, but
    // has nothing to change.
    return afterSpace && !text.isEmpty();
}

// Texts trimmed, inner white space made one space, empty texts dropped; what is sent and what
// is digested are then the same text. Character data is a value and stays as it is.
void normaliseTexts(XmlNode& element) {
    std::vector<XmlNode>& children = element.children();
    // The first pass joins neighbouring text nodes with a space, so "12" and "34" become "12 34".
    // `kept` is the next place to write; moving nodes down within the vector avoids a second one,
    // and the resize drops the leftovers.
    size_t kept = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        XmlNode& child = children[i];
        if (child.kind() == XmlNode::Kind::Text && kept > 0 && children[kept - 1].kind() == XmlNode::Kind::Text) {
            children[kept - 1].setValue(children[kept - 1].value() + u' ' + child.value());
            continue;
        }
        // Skips moving a node onto itself while nothing has been dropped yet.
        if (kept != i)
            children[kept] = std::move(child);
        ++kept;
    }
    children.resize(kept);
    kept = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        XmlNode& child = children[i];
        if (child.kind() == XmlNode::Kind::Text) {
            child.setValue(SignatureHelper::normalisedText(child.value()));
            // Indentation between elements ends here: it simplifies to an empty text, and `kept`
            // stays put so that the next node takes its place. Since neighbouring texts were
            // joined before, dropping one cannot bring two others together.
            if (child.value().isEmpty())
                continue;
        } else if (child.isElement()) {
            normaliseTexts(child);
        }
        if (kept != i)
            children[kept] = std::move(child);
        ++kept;
    }
    children.resize(kept);
}

XmlNode algorithmElement(const QString& name, const QString& algorithm) {
    XmlNode element(name);
    element.setAttribute(QStringLiteral("Algorithm"), algorithm);
    return element;
}

// The children follow the order that the XML-DSig schema fixes, so they must not be rearranged.
XmlNode signedInfo(const QString& id, const QString& digest) {
    XmlNode info(QStringLiteral("SignedInfo"));
    info.appendChild(algorithmElement(QStringLiteral("CanonicalizationMethod"), XmlDsig::canonicalXml10()));
    info.appendChild(algorithmElement(QStringLiteral("SignatureMethod"), XmlDsig::rsaSha1()));
    // The reference points into the vector of children of `info`, which may move them as it grows;
    // it is therefore taken once the other children are in. `transforms` is likewise filled before
    // `reference` gets its next child.
    XmlNode& reference = info.appendChild(XmlNode(QStringLiteral("Reference")));
    // An id "NFe1" gives URI="#NFe1"; a null id leaves the attribute out.
    if (!id.isNull())
        reference.setAttribute(QStringLiteral("URI"), u'#' + id);
    XmlNode& transforms = reference.appendChild(XmlNode(QStringLiteral("Transforms")));
    transforms.appendChild(algorithmElement(QStringLiteral("Transform"), XmlDsig::envelopedSignature()));
    transforms.appendChild(algorithmElement(QStringLiteral("Transform"), XmlDsig::canonicalXml10()));
    reference.appendChild(algorithmElement(QStringLiteral("DigestMethod"), XmlDsig::sha1()));
    reference.appendTextElement(QStringLiteral("DigestValue"), digest);
    return info;
}

// The name is matched with its case, whatever its prefix. The null result for a missing attribute
// is what signature() tests for.
QString firstId(const XmlNode& element) {
    for (const XmlNode::Attribute& a : element.attributes())
        if (!a.isNamespaceDeclaration() && a.localName() == u"Id")
            return a.value;
    return {};
}

// The result is valid until a vector of children along the path changes.
XmlNode& nodeAt(XmlNode& root, const std::vector<size_t>& path) {
    XmlNode* node = &root;
    for (size_t index : path)
        node = &node->children()[index];
    return *node;
}

} // namespace signature_helper_impl

SignatureHelper::SignatureHelper(QString tagName, Certificate certificate, bool requireId)
    : tagName_(std::move(tagName)), certificate_(std::move(certificate)), requireId_(requireId) {}

XmlNode SignatureHelper::sign(XmlNode document) const {
    namespace impl = signature_helper_impl;
    // This must come before the search: it can remove nodes, which would shift the child indices
    // in a path found earlier.
    impl::normaliseTexts(document);

    std::vector<size_t> targetPath;
    if (!C14N::find(document, tagName_, targetPath))
        throw XmlSignatureException(C14N::notFoundMessage(tagName_));
    const XmlNode& target = impl::nodeAt(document, targetPath);
    // The digest is taken before the signature exists, so when the signature goes inside the
    // target this agrees with the enveloped-signature transform, which has the verifier leave it
    // out.
    const QByteArray canonicalTarget = C14N::canonicalText(C14N::ancestorsAt(document, targetPath), target);

    // The signature goes inside the signed element when that is the whole document, else
    // right after it.
    std::vector<size_t> holderPath = targetPath;
    // For infNFe at path {0} the holder path becomes empty, meaning the root; an empty target path
    // stays empty, so the document holds its own signature.
    if (!holderPath.empty())
        holderPath.pop_back();
    std::vector<const XmlNode*> holder = C14N::ancestorsAt(document, holderPath);
    // ancestorsAt leaves out the node at the path itself, yet the holder is an ancestor of the
    // signature too.
    holder.push_back(&impl::nodeAt(document, holderPath));
    const QByteArrayView canonical[] = {canonicalTarget};
    XmlNode made = signature(canonical, impl::firstId(target), std::move(holder));
    // Appending may move the holder's children, so it waits until `target` and the ancestor
    // pointers are no longer needed.
    impl::nodeAt(document, holderPath).appendChild(std::move(made));
    return document;
}

SignatureHelper::Digest::Digest() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha1(), nullptr) != 1)
        throw XmlSignatureException(signature_helper_impl::signingFailed());
}

SignatureHelper::Digest::~Digest() = default;

// Pieces are hashed as one stream: "ab" and then "c" give the same digest as "abc".
void SignatureHelper::Digest::add(QByteArrayView piece) {
    if (EVP_DigestUpdate(context_.get(), piece.data(), size_t(piece.size())) != 1)
        throw XmlSignatureException(signature_helper_impl::signingFailed());
}

// Call it once, after the last piece, since the context is not initialised again. The SHA-1 result
// is 20 bytes, or 28 characters in base64.
QByteArray SignatureHelper::Digest::finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest, &length) != 1)
        throw XmlSignatureException(signature_helper_impl::signingFailed());
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

// `holder` lists the ancestors the signature will have, outermost first and ending with its
// parent. Their namespaces enter the signed bytes, so attaching the result under other
// declarations would break verification.
XmlNode SignatureHelper::signature(std::span<const QByteArrayView> canonicalTarget, const QString& id,
                                   std::vector<const XmlNode*> holder) const {
    Digest digest;
    for (const QByteArrayView piece : canonicalTarget)
        digest.add(piece);
    return signature(digest, id, std::move(holder));
}

XmlNode SignatureHelper::signature(Digest& canonicalTarget, const QString& id, std::vector<const XmlNode*> holder) const {
    namespace impl = signature_helper_impl;
    // This finishes the caller's digest, which can take no further pieces afterwards.
    const QString digest = QString::fromLatin1(canonicalTarget.finish().toBase64());
    if (id.isNull() && requireId_)
        throw XmlSignatureException(QStringLiteral("O atributo \"Id\" não foi encontrado."));

    const QString certificateText = certificate_.rootCertBase64Clean();
    if (certificateText.isNull() || certificateText.trimmed().isEmpty())
        throw XmlSignatureException(QStringLiteral("O certificado digital não possui o certificado da empresa."));

    XmlNode signature(QStringLiteral("Signature"));
    // Set before SignedInfo is canonicalised, because SignedInfo inherits this default namespace
    // and its canonical text must declare it.
    signature.setAttribute(QStringLiteral("xmlns"), XmlDsig::namespaceUri());
    signature.appendChild(impl::signedInfo(id, digest));

    // SignedInfo is canonicalised where it will stand, under its ancestors.
    holder.push_back(&signature);
    // SignedInfo is still the first and only child here. Its bytes are captured before
    // SignatureValue and KeyInfo are appended, which may move it in memory.
    const QByteArray canonicalSignedInfo = C14N::canonicalText(holder, signature.children().front());
    const QByteArray value = impl::rsaSha1(certificate_, canonicalSignedInfo);

    signature.appendTextElement(QStringLiteral("SignatureValue"), QString::fromLatin1(value.toBase64()));
    XmlNode& keyInfo = signature.appendChild(XmlNode(QStringLiteral("KeyInfo")));
    XmlNode& x509Data = keyInfo.appendChild(XmlNode(QStringLiteral("X509Data")));
    x509Data.appendTextElement(QStringLiteral("X509Certificate"), certificateText.simplified());
    return signature;
}

QString SignatureHelper::normalisedText(const QString& text) {
    return signature_helper_impl::needsSimplifying(text) ? text.simplified() : text;
}

// The same rule as normalisedText, applied in place; a text that needs nothing is left untouched.
void SignatureHelper::normaliseText(QString& text) {
    if (signature_helper_impl::needsSimplifying(text))
        text = text.simplified();
}

// Malformed XML fails in the reader with a FormatException, before any signing starts.
QByteArray SignatureHelper::sign(const QByteArray& xml) const {
    return sign(XmlNode::fromXml(xml)).toXml();
}

// Signs the UTF-8 bytes as given, without normalising white space, so "a  b" and "a b" get
// different signatures.
QString SignatureHelper::signText(const QString& text) const {
    return QString::fromLatin1(signature_helper_impl::rsaSha1(certificate_, text.toUtf8()).toBase64());
}
