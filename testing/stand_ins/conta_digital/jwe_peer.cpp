/*
 * Makes and opens compact JWE messages with OpenSSL, using RSA-OAEP to wrap a random content key
 * and A128CBC-HS256 for the content. Opening goes from the five parts to the unwrapped key, the
 * tag check, AES and finally JSON; encrypting runs the same steps the other way for a key given as
 * a JWK. An object holds only its own RSA pair, used for opening, while encryptFor() works without
 * one. Failures are thrown as exceptions, which the charge route turns into a 401 when they come
 * from decrypt().
 */
#include "testing/stand_ins/conta_digital/jwe_peer.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <QList>
#include <stdexcept>

namespace jwe_peer {
namespace {

using json = nlohmann::ordered_json;

[[noreturn]] void fail(const char* what) { throw std::runtime_error(what); }

const unsigned char* bytes(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

// Compact JWE separates its parts with dots and uses the URL alphabet without "=" padding.
QByteArray b64url(const QByteArray& data) {
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray unb64url(const QByteArray& text) {
    // Strict decoding: without the abort flag Qt skips invalid characters, and a damaged part
    // would pass as different bytes.
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::Base64UrlEncoding |
                                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok) fail("base64url inválido");
    return decoded.decoded;
}

// Gives the number big-endian without leading zeros, as a JWK wants it: an exponent of 65537
// becomes the bytes 01 00 01, "AQAB" in base64url. OpenSSL allocates the BIGNUM, so it is freed
// here.
QByteArray bnBytes(EVP_PKEY* key, const char* name) {
    BIGNUM* bn = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &bn) != 1) fail("parâmetro da chave");
    QByteArray out(BN_num_bytes(bn), '\0');
    BN_bn2bin(bn, reinterpret_cast<unsigned char*>(out.data()));
    BN_free(bn);
    return out;
}

// The caller owns the returned key and has to free it. Both numbers are decoded before anything is
// allocated, so a missing or malformed member throws without leaking.
EVP_PKEY* publicKeyOf(const json& jwk) {
    const QByteArray n = unb64url(QByteArray::fromStdString(jwk.at("n").get<std::string>()));
    const QByteArray e = unb64url(QByteArray::fromStdString(jwk.at("e").get<std::string>()));
    BIGNUM* bn = BN_bin2bn(bytes(n), static_cast<int>(n.size()), nullptr);
    BIGNUM* be = BN_bin2bn(bytes(e), static_cast<int>(e.size()), nullptr);
    OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
    OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_N, bn);
    OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_E, be);
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    EVP_PKEY* key = nullptr;
    const bool made = ctx && EVP_PKEY_fromdata_init(ctx) == 1 &&
                      EVP_PKEY_fromdata(ctx, &key, EVP_PKEY_PUBLIC_KEY, params) == 1;
    EVP_PKEY_CTX_free(ctx);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(bld);
    BN_free(bn);
    BN_free(be);
    // Checked only after the temporaries are freed, so the throw leaves none of them behind.
    if (!made) fail("chave pública do JWK");
    return key;
}

// RSA-OAEP with SHA-1 ("RSA-OAEP") or SHA-256 ("RSA-OAEP-256"), both ways.
QByteArray oaep(EVP_PKEY* key, const QByteArray& input, bool encrypt, const std::string& alg) {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
    // The same digest serves OAEP and its mask function; if either differs from the sender's,
    // unwrapping fails. Any name but "RSA-OAEP-256" means SHA-1 here, so decrypt() checks the name
    // beforehand.
    const EVP_MD* md = alg == "RSA-OAEP-256" ? EVP_sha256() : EVP_sha1();
    size_t size = 0;
    QByteArray out;
    bool ok = ctx && (encrypt ? EVP_PKEY_encrypt_init(ctx) : EVP_PKEY_decrypt_init(ctx)) == 1 &&
              EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 && EVP_PKEY_CTX_set_rsa_oaep_md(ctx, md) == 1 &&
              EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, md) == 1;
    if (ok) {
        // Called twice, first with null to learn the room needed, then for real. Unwrapping with a
        // 2048-bit key reserves 256 bytes but yields a 32-byte content key, so the output is
        // resized again afterwards.
        const auto run = [&](unsigned char* to) {
            return encrypt ? EVP_PKEY_encrypt(ctx, to, &size, bytes(input), input.size())
                           : EVP_PKEY_decrypt(ctx, to, &size, bytes(input), input.size());
        };
        ok = run(nullptr) == 1;
        if (ok) {
            out.resize(static_cast<qsizetype>(size));
            ok = run(reinterpret_cast<unsigned char*>(out.data())) == 1;
            out.resize(static_cast<qsizetype>(size));
        }
    }
    EVP_PKEY_CTX_free(ctx);
    if (!ok) fail(encrypt ? "cifrar a chave de conteúdo" : "decifrar a chave de conteúdo (outra chave?)");
    return out;
}

QByteArray aes128Cbc(const QByteArray& key, const QByteArray& iv, const QByteArray& input, bool encrypt) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Padding can add up to one block: 30 bytes encrypt to 32, but 32 bytes encrypt to 48. When
    // decrypting, the final step checks and strips the padding, and the resize drops the unused
    // room.
    QByteArray out(input.size() + 16, '\0');
    int written = 0;
    int last = 0;
    const bool ok = ctx && EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, bytes(key), bytes(iv), encrypt ? 1 : 0) == 1 &&
                    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &written, bytes(input),
                                     static_cast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + written, &last) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) fail("AES-128-CBC");
    out.resize(written + last);
    return out;
}

// The first half of HMAC-SHA-256 over AAD, IV, ciphertext and the AAD's length in bits.
QByteArray tagOf(const QByteArray& macKey, const QByteArray& aad, const QByteArray& iv, const QByteArray& ciphertext) {
    QByteArray al(8, '\0');
    const quint64 bits = static_cast<quint64>(aad.size()) * 8;
    // Writes the bit count big-endian. The header made by encryptFor() is 54 characters once
    // encoded, so 432 bits, and the last two bytes are 01 B0.
    for (int i = 0; i < 8; ++i) al[7 - i] = static_cast<char>((bits >> (8 * i)) & 0xff);
    const QByteArray input = aad + iv + ciphertext + al;
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), macKey.constData(), static_cast<int>(macKey.size()), bytes(input), input.size(), mac, &length))
        fail("HMAC");
    return QByteArray(reinterpret_cast<const char*>(mac), 16);
}

QByteArray random(int size) {
    QByteArray out(size, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), size) != 1) fail("aleatório");
    return out;
}

}  // namespace
}  // namespace jwe_peer

// Owns the OpenSSL key. EVP_PKEY_free() accepts null, so destruction is fine when generation
// failed and the constructor threw.
struct JwePeer::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

JwePeer::JwePeer(const QString& kid) : key_(std::make_unique<Key>()), kid_(kid) {
    key_->pkey = EVP_RSA_gen(2048);
    if (!key_->pkey) jwe_peer::fail("gerar a chave RSA");
}

// Defined here, where Key is a complete type, because destroying the owned key needs its
// destructor.
JwePeer::~JwePeer() = default;

// Only the modulus and exponent leave the object. The "kid" is informative: decrypt() does not
// compare it, and a token for another key fails at unwrapping.
nlohmann::ordered_json JwePeer::publicJwk() const {
    namespace j = jwe_peer;
    return {{"kty", "RSA"},
            {"kid", kid_.toStdString()},
            {"use", "enc"},
            {"alg", "RSA-OAEP"},
            {"n", j::b64url(j::bnBytes(key_->pkey, OSSL_PKEY_PARAM_RSA_N)).toStdString()},
            {"e", j::b64url(j::bnBytes(key_->pkey, OSSL_PKEY_PARAM_RSA_E)).toStdString()}};
}

QByteArray JwePeer::privateKeyPem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key_->pkey, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // `data` points into the BIO's own memory, so the bytes are copied before the BIO is freed.
    // The PEM is written without a passphrase.
    QByteArray pem(data, static_cast<qsizetype>(size));
    BIO_free(bio);
    return pem;
}

nlohmann::ordered_json JwePeer::decrypt(const QByteArray& compact) const {
    namespace j = jwe_peer;
    const QList<QByteArray> parts = compact.trimmed().split('.');
    if (parts.size() != 5) j::fail("JWE compacto sem cinco partes");
    const j::json header = j::json::parse(j::unb64url(parts[0]).toStdString(), nullptr, false);
    if (!header.is_object() || header.value("enc", "") != "A128CBC-HS256") j::fail("cabeçalho enc");
    const std::string alg = header.value("alg", "");
    if (alg != "RSA-OAEP" && alg != "RSA-OAEP-256") j::fail("cabeçalho alg");
    const QByteArray cek = j::oaep(key_->pkey, j::unb64url(parts[1]), false, alg);
    // The 32 bytes are two keys: the first 16 authenticate and the last 16 encrypt. encryptFor()
    // splits them the same way.
    if (cek.size() != 32) j::fail("chave de conteúdo de tamanho errado");
    const QByteArray iv = j::unb64url(parts[2]);
    const QByteArray ciphertext = j::unb64url(parts[3]);
    const QByteArray tag = j::unb64url(parts[4]);
    // The tag covers the header in its encoded form exactly as received; encoding the parsed JSON
    // again could give other bytes.
    const QByteArray expected = j::tagOf(cek.left(16), parts[0], iv, ciphertext);
    // The size is tested first so that the comparison reads 16 real bytes, and the tag is checked
    // before anything is decrypted.
    if (tag.size() != 16 || CRYPTO_memcmp(tag.constData(), expected.constData(), 16) != 0) j::fail("tag de autenticação");
    const QByteArray plain = j::aes128Cbc(cek.mid(16), iv, ciphertext, false);
    const j::json content = j::json::parse(plain.toStdString(), nullptr, false);
    if (content.is_discarded()) j::fail("conteúdo não é JSON");
    return content;
}

QByteArray JwePeer::encryptFor(const nlohmann::ordered_json& content, const nlohmann::ordered_json& jwk) {
    namespace j = jwe_peer;
    EVP_PKEY* key = j::publicKeyOf(jwk);
    // The content key and the IV are fresh for each message, so equal contents give different
    // tokens.
    const QByteArray cek = j::random(32);
    QByteArray wrapped;
    // The key is a raw pointer, so it is freed on the failure path too before the exception goes
    // on.
    try {
        wrapped = j::oaep(key, cek, true, "RSA-OAEP");
    } catch (...) {
        EVP_PKEY_free(key);
        throw;
    }
    EVP_PKEY_free(key);
    // Fixed, whatever "alg" the recipient's JWK names: the recipient has to accept RSA-OAEP with
    // SHA-1, matching the oaep() call above.
    const QByteArray header = j::b64url(R"({"alg":"RSA-OAEP","enc":"A128CBC-HS256"})");
    const QByteArray iv = j::random(16);
    const QByteArray ciphertext = j::aes128Cbc(cek.mid(16), iv, QByteArray::fromStdString(content.dump()), true);
    const QByteArray tag = j::tagOf(cek.left(16), header, iv, ciphertext);
    return header + '.' + j::b64url(wrapped) + '.' + j::b64url(iv) + '.' + j::b64url(ciphertext) + '.' + j::b64url(tag);
}
