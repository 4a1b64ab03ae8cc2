#pragma once

#include "pkg_certificate/src/certificate.h"
#include "pkg_xml_signature/src/xml_node.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <span>
#include <vector>

struct evp_md_ctx_st;

// Signs fiscal XML with the company's certificate: an enveloped signature (canonical XML 1.0,
// RSA with SHA-1) of the element named `tagName`, placed after it, or inside it when it is
// the element given. Keeps nothing between calls; the key is read at every signature.
class SignatureHelper {
public:
    SignatureHelper(QString tagName, Certificate certificate, bool requireId = true);

    const QString& tagName() const { return tagName_; }
    const Certificate& certificate() const { return certificate_; }
    bool requireId() const { return requireId_; }

    // The whole of `element` with its signature, as it must be sent: texts trimmed and their
    // inner runs of white space made one space, nothing between the tags, since that is the
    // form the digest is taken over. Callers that keep their tree pass a copy.
    XmlNode sign(XmlNode element) const;
    // The same for a document in text form, for callers that keep their own tree.
    QByteArray sign(const QByteArray& xml) const;

    // The signature of a target whose canonical text (UTF-8) is the pieces of `canonicalTarget`
    // one after the other, and whose Id is `id` (null for none), for callers that canonicalise
    // their own tree: it is to be appended as the last child of the innermost of `holder`, the
    // elements from the document down to the one that will hold it (only their attributes are
    // read). The pieces let a caller digest the text where it lies without joining it.
    XmlNode signature(std::span<const QByteArrayView> canonicalTarget, const QString& id,
                      std::vector<const XmlNode*> holder) const;

    // The digest of a canonical text taken as it is written, piece by piece, for a target too
    // long to hold whole. Used once: the signature below ends it.
    class Digest {
    public:
        Digest();
        ~Digest();
        Digest(const Digest&) = delete;
        Digest& operator=(const Digest&) = delete;

        void add(QByteArrayView piece);

    private:
        friend class SignatureHelper;
        QByteArray finish();

        std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
    };
    // The signature above of a target whose whole canonical text went into `canonicalTarget`.
    XmlNode signature(Digest& canonicalTarget, const QString& id, std::vector<const XmlNode*> holder) const;

    // `text` trimmed and its inner runs of white space made one space, as signed documents
    // carry their texts; the same text, not a copy, when it is already so.
    static QString normalisedText(const QString& text);
    // The same where the text stands; untouched when it is already so.
    static void normaliseText(QString& text);

    // Base64 of the RSA/SHA-1 signature of the text's UTF-8 bytes. Deterministic.
    QString signText(const QString& text) const;

private:
    QString tagName_;
    Certificate certificate_;
    bool requireId_;
};
