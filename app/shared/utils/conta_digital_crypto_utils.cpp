/*
 * Encrypts requests as compact JWE under the receiver's RSA key and decrypts the answers with this
 * device's own key pair. A request carries the device's public key in "response_jwk", and the
 * caller gets the private half back to open the answer. That pair is made once, kept sealed in the
 * working folder and cached in memory by file path. The sealing, AES-256-GCM under a key derived
 * from the installation's secret and the device's serial, is also offered for other bytes and
 * texts. JWKs are turned into OpenSSL keys and checked before use, and OpenSSL failures while
 * encrypting, decrypting or deriving keys end in ContaDigitalCryptoException.
 */
#include "app/shared/utils/conta_digital_crypto_utils.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>

#include "app/shared/plugins/device_info_plugin_base.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "pkg_utils/utils/working_folder.h"

using nlohmann::ordered_json;

namespace conta_digital_crypto_cpp {

const QString kMsgEnvioInseguro = QStringLiteral("Não foi possível enviar as informações de forma segura.");
const QString kMsgCriptografar = QStringLiteral("Não foi possível criptografar os dados.");
const QString kMsgRespostaInvalida = QStringLiteral("Resposta criptografada inválida.");
const QString kMsgArquivoInvalido = QStringLiteral("Arquivo de chave inválido.");
const QString kMsgPrivadaInvalida = QStringLiteral("Chave privada inválida.");
const QString kMsgPublicaInvalida = QStringLiteral("Chave pública inválida.");
// encryptCompact writes this name in the header but has the matching sizes and cipher in its own
// code, so the two must change together.
const char kContentEncryption[] = "A128CBC-HS256";
// Serves twice: for a receiver's key that names no algorithm, and as the "alg" of the pair
// generated here.
const char kDefaultKeyAlgorithm[] = "RSA-OAEP";

using PKeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using PKeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;
using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using BnPtr = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

// Does not return, so callers may use a value right after checking it. unseal catches exactly this
// exception type to tell "does not open" from other errors.
[[noreturn]] void cryptoFailure(const QString& step) {
    throw ContaDigitalCryptoException(QStringLiteral("Falha de criptografia: %1.").arg(step));
}

const unsigned char* u8(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }
// The non-const data() detaches a shared QByteArray first, so OpenSSL writes into this copy alone.
unsigned char* u8(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }

QByteArray b64url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Strict decoding: a character outside the alphabet gives null, where plain fromBase64 would skip
// it. Empty text decodes to empty bytes, so a caller that needs content has to check for it.
std::optional<QByteArray> fromB64url(const QByteArray& text) {
    auto r = QByteArray::fromBase64Encoding(
        text, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (r.decodingStatus != QByteArray::Base64DecodingStatus::Ok) return std::nullopt;
    return r.decoded;
}

QByteArray randomBytes(int size) {
    QByteArray out(size, '\0');
    // A generator failure throws; otherwise the zero-filled buffer would go out as a key or nonce.
    if (RAND_bytes(u8(out), size) != 1) cryptoFailure(QStringLiteral("gerador aleatório"));
    return out;
}

// ---- JWK <-> OpenSSL keys -------------------------------------------------------------

std::optional<QByteArray> memberBytes(const ordered_json& jwk, const char* name) {
    // A member that is absent, not a string, not base64url or empty gives the same null, so
    // callers need one test.
    auto it = jwk.find(name);
    if (it == jwk.end() || !it->is_string()) return std::nullopt;
    auto bytes = fromB64url(QByteArray::fromStdString(it->get<std::string>()));
    if (!bytes || bytes->isEmpty()) return std::nullopt;
    return bytes;
}

BnPtr toBn(const QByteArray& bytes) {
    return BnPtr(BN_bin2bn(u8(bytes), static_cast<int>(bytes.size()), nullptr), BN_free);
}

// Gives the big-endian bytes without leading zeros, the form a JWK uses for its numbers.
QByteArray fromBn(const BIGNUM* bn) {
    QByteArray out(BN_num_bytes(bn), '\0');
    BN_bn2bin(bn, u8(out));
    return out;
}

// Whether the private members of an RSA key belong to its public ones, so a key whose halves
// do not is never taken for ours. With its primes that is plain arithmetic (n = p·q, and e·d is
// 1 modulo p−1 and q−1), every time a key is read; OpenSSL's own pair-wise check would also
// test both primes for primality, some tens of milliseconds an answer. Without them only
// OpenSSL can tell.
bool halvesBelongTogether(const ordered_json& jwk, EVP_PKEY* key) {
    const auto n = memberBytes(jwk, "n");
    const auto e = memberBytes(jwk, "e");
    const auto d = memberBytes(jwk, "d");
    const auto p = memberBytes(jwk, "p");
    const auto q = memberBytes(jwk, "q");
    if (!n || !e || !d) return false;
    // With only one prime present the arithmetic below cannot be done, so OpenSSL's check is used
    // then as well.
    if (!p || !q) {
        PKeyCtxPtr check(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr), EVP_PKEY_CTX_free);
        return check && EVP_PKEY_pairwise_check(check.get()) == 1;
    }
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), BN_CTX_free);
    BnPtr bn = toBn(*n), be = toBn(*e), bd = toBn(*d), bp = toBn(*p), bq = toBn(*q);
    BnPtr produto(BN_new(), BN_free), ed(BN_new(), BN_free), resto(BN_new(), BN_free);
    BnPtr p1(BN_dup(bp.get()), BN_free), q1(BN_dup(bq.get()), BN_free);
    // The order in this chain matters: the allocations are tested first, and the products and
    // subtractions run only when all of them succeeded.
    if (!ctx || !bn || !be || !bd || !bp || !bq || !produto || !ed || !resto || !p1 || !q1 ||
        !BN_sub_word(p1.get(), 1) || !BN_sub_word(q1.get(), 1) || !BN_mul(produto.get(), bp.get(), bq.get(), ctx.get()) ||
        !BN_mul(ed.get(), be.get(), bd.get(), ctx.get()))
        return false;
    if (BN_cmp(produto.get(), bn.get()) != 0) return false;
    // With p = 5, q = 11, e = 3 and d = 27, e·d is 81, which leaves 1 modulo 4 and modulo 10, so
    // the key passes. With d = 9 it is 27, which leaves 3 modulo 4, and the key is refused. A
    // prime given as 1 would make the modulus zero, hence the test before the division.
    for (const BIGNUM* modulo : {p1.get(), q1.get()}) {
        if (BN_is_zero(modulo) || !BN_mod(resto.get(), ed.get(), modulo, ctx.get()) || !BN_is_one(resto.get()))
            return false;
    }
    return true;
}

// An RSA key from a JWK, public or private; null when the members do not make one.
PKeyPtr keyFromJwk(const ordered_json& jwk, bool wantPrivate) {
    PKeyPtr none(nullptr, EVP_PKEY_free);
    if (!jwk.is_object()) return none;
    auto kty = jwk.find("kty");
    if (kty == jwk.end() || !kty->is_string() || kty->get<std::string>() != "RSA") return none;
    auto n = memberBytes(jwk, "n");
    auto e = memberBytes(jwk, "e");
    if (!n || !e) return none;
    // The parameter builder stores only pointers to the numbers pushed, so they have to live until
    // OSSL_PARAM_BLD_to_param has copied them. The vector may grow meanwhile: that moves the
    // owners, not the numbers.
    std::vector<BnPtr> keep;
    std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> bld(OSSL_PARAM_BLD_new(),
                                                                       OSSL_PARAM_BLD_free);
    auto push = [&](const char* param, const QByteArray& bytes) {
        keep.push_back(toBn(bytes));
        return keep.back() && OSSL_PARAM_BLD_push_BN(bld.get(), param, keep.back().get()) == 1;
    };
    if (!bld || !push(OSSL_PKEY_PARAM_RSA_N, *n) || !push(OSSL_PKEY_PARAM_RSA_E, *e)) return none;
    if (wantPrivate) {
        auto d = memberBytes(jwk, "d");
        if (!d || !push(OSSL_PKEY_PARAM_RSA_D, *d)) return none;
        auto p = memberBytes(jwk, "p");
        auto q = memberBytes(jwk, "q");
        // The primes are used only as a pair; with one or none the key is built from n, e and d
        // alone.
        if (p && q) {
            // The stored key has no CRT members; work them out so OpenSSL gets a full key.
            std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> bnCtx(BN_CTX_new(), BN_CTX_free);
            // The extra members are dp = d mod (p−1), dq = d mod (q−1) and qi, the inverse of q
            // modulo p. With p = 11, q = 5 and d = 27 they are 7, 3 and 9, since 5·9 = 45 leaves 1
            // modulo 11.
            BnPtr bp = toBn(*p), bq = toBn(*q), bd = toBn(*d);
            BnPtr p1(BN_dup(bp.get()), BN_free), q1(BN_dup(bq.get()), BN_free);
            BnPtr dp(BN_new(), BN_free), dq(BN_new(), BN_free);
            BnPtr qi(BN_mod_inverse(nullptr, bq.get(), bp.get(), bnCtx.get()), BN_free);
            if (!bnCtx || !p1 || !q1 || !dp || !dq || !qi || !BN_sub_word(p1.get(), 1) ||
                !BN_sub_word(q1.get(), 1) || !BN_mod(dp.get(), bd.get(), p1.get(), bnCtx.get()) ||
                !BN_mod(dq.get(), bd.get(), q1.get(), bnCtx.get()) ||
                !push(OSSL_PKEY_PARAM_RSA_FACTOR1, *p) || !push(OSSL_PKEY_PARAM_RSA_FACTOR2, *q) ||
                !push(OSSL_PKEY_PARAM_RSA_EXPONENT1, fromBn(dp.get())) ||
                !push(OSSL_PKEY_PARAM_RSA_EXPONENT2, fromBn(dq.get())) ||
                !push(OSSL_PKEY_PARAM_RSA_COEFFICIENT1, fromBn(qi.get()))) {
                return none;
            }
        }
    }
    std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(bld.get()),
                                                                   OSSL_PARAM_free);
    PKeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, wantPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                          params.get()) != 1) {
        return none;
    }
    // Ownership is taken before the check below, so a key refused there is freed on return.
    PKeyPtr result(key, EVP_PKEY_free);
    if (wantPrivate && !halvesBelongTogether(jwk, key)) return none;
    return result;
}

std::string bnParam(EVP_PKEY* key, const char* name) {
    BIGNUM* bn = nullptr;
    // Called with a null pointer, OpenSSL allocates the number itself, and the caller has to free
    // it.
    if (EVP_PKEY_get_bn_param(key, name, &bn) != 1) cryptoFailure(QStringLiteral("leitura da chave"));
    BnPtr owned(bn, BN_free);
    return b64url(fromBn(bn)).toStdString();
}

// Copies by a list of allowed names, so d, p and q cannot slip into the public half. "kty", "n"
// and "e" must exist, because at() throws without them; both callers pass a key just generated or
// already read successfully. The optional names are copied only as non-empty strings.
ordered_json publicFromPrivate(const ordered_json& privateJwk) {
    ordered_json pub;
    for (const char* name : {"kty", "n", "e"}) pub[name] = privateJwk.at(name);
    for (const char* name : {"alg", "use", "kid"}) {
        auto it = privateJwk.find(name);
        if (it != privateJwk.end() && it->is_string() && !it->get<std::string>().empty()) pub[name] = *it;
    }
    return pub;
}

ContaDigitalCryptoUtils::ResponseKeyPair generateKeyPair() {
    PKeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    BnPtr exponent(BN_new(), BN_free);
    EVP_PKEY* raw = nullptr;
    if (!ctx || !exponent || BN_set_word(exponent.get(), 65537) != 1 || EVP_PKEY_keygen_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), 2048) != 1 ||
        EVP_PKEY_CTX_set1_rsa_keygen_pubexp(ctx.get(), exponent.get()) != 1 ||
        EVP_PKEY_keygen(ctx.get(), &raw) != 1) {
        cryptoFailure(QStringLiteral("geração do par de chaves"));
    }
    PKeyPtr key(raw, EVP_PKEY_free);
    // Only n, e, d and the primes are kept; keyFromJwk works out the CRT members again when it
    // reads the key.
    ordered_json priv;
    priv["kty"] = "RSA";
    priv["n"] = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_N);
    priv["e"] = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_E);
    priv["d"] = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_D);
    priv["p"] = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_FACTOR1);
    priv["q"] = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_FACTOR2);
    priv["alg"] = kDefaultKeyAlgorithm;
    return {priv, publicFromPrivate(priv)};
}

// ---- RSA-OAEP --------------------------------------------------------------------------

const EVP_MD* oaepDigest(const std::string& alg) {
    if (alg == "RSA-OAEP") return EVP_sha1();
    if (alg == "RSA-OAEP-256") return EVP_sha256();
    return nullptr;
}

QByteArray rsaOaep(EVP_PKEY* key, const EVP_MD* md, const QByteArray& input, bool encrypt) {
    PKeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr), EVP_PKEY_CTX_free);
    size_t size = 0;
    // The same digest serves OAEP and its mask function; the two ends must agree on both or the
    // content key does not unwrap.
    const bool ok = ctx && (encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) == 1 &&
                    EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) == 1 &&
                    EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), md) == 1 &&
                    EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), md) == 1;
    auto run = [&](unsigned char* out, size_t* outSize) {
        return encrypt ? EVP_PKEY_encrypt(ctx.get(), out, outSize, u8(input), input.size())
                       : EVP_PKEY_decrypt(ctx.get(), out, outSize, u8(input), input.size());
    };
    // The first run, without an output buffer, only asks for the size.
    if (!ok || run(nullptr, &size) != 1) cryptoFailure(QStringLiteral("RSA-OAEP"));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    if (run(u8(out), &size) != 1) cryptoFailure(QStringLiteral("RSA-OAEP"));
    // When decrypting, the size asked for is an upper bound: a 2048-bit key may report up to 256
    // bytes for a content key of 32. The second run sets the real length, and the rest is cut off.
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

// ---- content encryption ----------------------------------------------------------------

struct ContentAlgorithm {
    const char* name;
    // For the CBC entries this counts both halves: 32 means 16 bytes for the HMAC and 16 for AES.
    // For GCM it is the AES key alone.
    int keySize;      // bytes of the content key
    bool gcm;
};

const ContentAlgorithm kContentAlgorithms[] = {
    {"A128CBC-HS256", 32, false}, {"A192CBC-HS384", 48, false}, {"A256CBC-HS512", 64, false},
    {"A128GCM", 16, true},        {"A192GCM", 24, true},        {"A256GCM", 32, true},
};

const ContentAlgorithm* contentAlgorithm(const std::string& name) {
    for (const ContentAlgorithm& a : kContentAlgorithms)
        if (name == a.name) return &a;
    return nullptr;
}

// Takes the size of the AES half, not of the whole content key. The last branch catches everything
// but 16 and 24, so callers must pass only 16, 24 or 32, as the table's sizes give.
const EVP_CIPHER* cbcCipher(int encKeySize) {
    return encKeySize == 16 ? EVP_aes_128_cbc() : encKeySize == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}
const EVP_CIPHER* gcmCipher(int keySize) {
    return keySize == 16 ? EVP_aes_128_gcm() : keySize == 24 ? EVP_aes_192_gcm() : EVP_aes_256_gcm();
}
const EVP_MD* cbcHmac(int encKeySize) {
    return encKeySize == 16 ? EVP_sha256() : encKeySize == 24 ? EVP_sha384() : EVP_sha512();
}

// RFC 7518 5.2.2.1: HMAC over AAD || IV || ciphertext || AAD length in bits (64-bit big-endian),
// cut to the length of the encryption key.
QByteArray cbcTag(const QByteArray& macKey, int encKeySize, const QByteArray& aad, const QByteArray& iv,
                  const QByteArray& ciphertext) {
    // `aad` is the header in its base64url form, exactly as it stands in the token, not the
    // decoded JSON.
    QByteArray input = aad + iv + ciphertext;
    // A header part of 50 characters gives 400 bits, hex 190, so the eight bytes appended end in
    // 01 90.
    const quint64 bits = static_cast<quint64>(aad.size()) * 8;
    for (int shift = 56; shift >= 0; shift -= 8) input.append(static_cast<char>((bits >> shift) & 0xff));
    unsigned int size = 0;
    QByteArray mac(EVP_MAX_MD_SIZE, '\0');
    if (!HMAC(cbcHmac(encKeySize), macKey.constData(), static_cast<int>(macKey.size()), u8(input),
              input.size(), u8(mac), &size)) {
        cryptoFailure(QStringLiteral("HMAC"));
    }
    // HMAC-SHA-256 gives 32 bytes, of which the first 16 are the tag for a 16-byte encryption key.
    return mac.left(encKeySize);
}

// Runs one whole message through AES, either way. In GCM mode `tag` must not be null: it is filled
// when encrypting and read when decrypting. In CBC mode `aad` and `tag` are ignored, and
// authentication is left to cbcTag.
QByteArray runCipher(const EVP_CIPHER* cipher, const QByteArray& key, const QByteArray& iv, const QByteArray& input,
                     bool encrypt, const QByteArray& aad = {}, QByteArray* tag = nullptr) {
    CipherCtxPtr ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const bool gcm = EVP_CIPHER_get_mode(cipher) == EVP_CIPH_GCM_MODE;
    int len = 0;
    int total = 0;
    // Leaves room for CBC padding, which adds 1 to 16 bytes: 32 bytes of input become 48.
    QByteArray out(input.size() + 32, '\0');
    // The cipher is set alone first, because GCM needs the IV length before it is given the key
    // and IV. The -1 in the second call keeps the direction chosen here.
    bool ok = ctx && EVP_CipherInit_ex(ctx.get(), cipher, nullptr, nullptr, nullptr, encrypt ? 1 : 0) == 1;
    if (ok && gcm) ok = EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) == 1;
    ok = ok && EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, u8(key), u8(iv), -1) == 1;
    // Without an output buffer the bytes count only as authenticated data; they must go in before
    // the content.
    if (ok && gcm && !aad.isEmpty())
        ok = EVP_CipherUpdate(ctx.get(), nullptr, &len, u8(aad), static_cast<int>(aad.size())) == 1;
    ok = ok && EVP_CipherUpdate(ctx.get(), u8(out), &len, u8(input), static_cast<int>(input.size())) == 1;
    total = len;
    // The expected tag has to be set before the final step, since that step does the comparison.
    if (ok && gcm && !encrypt)
        ok = EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag->size()), tag->data()) == 1;
    ok = ok && EVP_CipherFinal_ex(ctx.get(), u8(out) + total, &len) == 1;
    total += len;
    // The tag exists only once the final step has run.
    if (ok && gcm && encrypt) {
        tag->resize(16);
        ok = EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, tag->data()) == 1;
    }
    // A failed step throws, so bytes decrypted under a GCM tag that does not match are not
    // returned.
    if (!ok) cryptoFailure(encrypt ? QStringLiteral("cifragem do conteúdo") : QStringLiteral("decifragem do conteúdo"));
    out.truncate(total);
    return out;
}

// ---- JWE compact -----------------------------------------------------------------------

QString encryptCompact(const ordered_json& data, const ordered_json& keySet) {
    // Every fault of the key set gives the same message, and nothing has been encrypted by then.
    // Only the first key of the set is looked at.
    if (!keySet.is_object()) throw AppException(kMsgEnvioInseguro);
    auto keys = keySet.find("keys");
    if (keys == keySet.end() || !keys->is_array() || keys->empty() || !keys->front().is_object())
        throw AppException(kMsgEnvioInseguro);
    const ordered_json& jwk = keys->front();
    // A key that declares no algorithm is wrapped with RSA-OAEP: "dir" would mean sending the
    // content key unprotected alongside an RSA public key, which is not a usable combination.
    std::string alg = kDefaultKeyAlgorithm;
    auto algIt = jwk.find("alg");
    if (algIt != jwk.end() && !algIt->is_null()) {
        if (!algIt->is_string()) throw AppException(kMsgEnvioInseguro);
        alg = algIt->get<std::string>();
    }
    const EVP_MD* md = oaepDigest(alg);
    PKeyPtr key = keyFromJwk(jwk, false);
    if (!md || !key) throw AppException(kMsgEnvioInseguro);

    ordered_json header;
    header["alg"] = alg;
    header["enc"] = kContentEncryption;
    auto kid = jwk.find("kid");
    if (kid != jwk.end() && kid->is_string()) header["kid"] = *kid;
    // This one text is both sent and authenticated. Dumping the header a second time for the tag
    // would rely on identical output, so the encoded bytes are reused.
    const QByteArray headerPart = b64url(QByteArray::fromStdString(header.dump()));

    // A fresh content key and IV for each message. The first 16 bytes of the key go to the HMAC
    // and the last 16 to AES, the order decryptCompact takes them back in.
    const QByteArray cek = randomBytes(32);
    const QByteArray iv = randomBytes(16);
    const QByteArray macKey = cek.left(16);
    const QByteArray encKey = cek.mid(16);
    const QByteArray ciphertext =
        runCipher(EVP_aes_128_cbc(), encKey, iv, QByteArray::fromStdString(data.dump()), true);
    // The tag covers the ciphertext, so it can only be made after encrypting.
    const QByteArray tag = cbcTag(macKey, 16, headerPart, iv, ciphertext);
    const QByteArray encryptedKey = rsaOaep(key.get(), md, cek, true);
    return QString::fromLatin1(headerPart + '.' + b64url(encryptedKey) + '.' + b64url(iv) + '.' +
                               b64url(ciphertext) + '.' + b64url(tag));
}

// The private key of a JWK, read once: answers come for the device's one response key, and
// reading it (its CRT members worked out, the key built and checked) costs about as much as the
// RSA operation itself.
std::shared_ptr<EVP_PKEY> privateKeyOf(const ordered_json& jwk) {
    static std::mutex mutex;
    static std::string readFrom;
    static std::shared_ptr<EVP_PKEY> read;
    const std::string text = jwk.dump();
    {
        std::lock_guard lock(mutex);
        if (read && text == readFrom) return read;
    }
    // Read outside the lock, so a slow read does not hold up callers with a kept key. Two threads
    // may then read the same key, and the later one is kept. The earlier caller's shared_ptr keeps
    // its own key alive.
    PKeyPtr key = keyFromJwk(jwk, true);
    if (!key) return nullptr;
    std::shared_ptr<EVP_PKEY> shared(key.release(), EVP_PKEY_free);
    std::lock_guard lock(mutex);
    readFrom = text;
    read = shared;
    return shared;
}

QByteArray decryptCompact(const QString& token, const ordered_json& privateJwk) {
    // Characters outside Latin-1 turn into a replacement that is not base64url, so the decoding
    // below refuses them.
    const QList<QByteArray> parts = token.trimmed().toLatin1().split('.');
    if (parts.size() != 5) cryptoFailure(QStringLiteral("o texto não é um JWE compacto"));
    std::optional<QByteArray> decoded[5];
    for (int i = 0; i < 5; ++i) {
        decoded[i] = fromB64url(parts[i]);
        if (!decoded[i]) cryptoFailure(QStringLiteral("parte do JWE fora de base64url"));
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which is not an object
    // and fails the next test.
    const ordered_json header = ordered_json::parse(decoded[0]->toStdString(), nullptr, false);
    if (!header.is_object() || !header.contains("alg") || !header["alg"].is_string() ||
        !header.contains("enc") || !header["enc"].is_string()) {
        cryptoFailure(QStringLiteral("cabeçalho do JWE inválido"));
    }
    if (header.contains("zip")) cryptoFailure(QStringLiteral("JWE compactado não suportado"));
    const EVP_MD* md = oaepDigest(header["alg"].get<std::string>());
    const ContentAlgorithm* content = contentAlgorithm(header["enc"].get<std::string>());
    if (!md || !content) cryptoFailure(QStringLiteral("algoritmo do JWE não suportado"));
    const std::shared_ptr<EVP_PKEY> key = privateKeyOf(privateJwk);
    if (!key) cryptoFailure(QStringLiteral("chave privada inválida"));
    const QByteArray cek = rsaOaep(key.get(), md, *decoded[1], false);
    // The header names the algorithm, so the unwrapped key must fit it: a 32-byte key under
    // "A256CBC-HS512", which needs 64, stops here.
    if (cek.size() != content->keySize) cryptoFailure(QStringLiteral("chave de conteúdo inválida"));
    const QByteArray& iv = *decoded[2];
    const QByteArray& ciphertext = *decoded[3];
    QByteArray tag = *decoded[4];
    if (content->gcm) {
        if (iv.size() != 12 || tag.size() != 16) cryptoFailure(QStringLiteral("vetor ou marca do JWE inválidos"));
        return runCipher(gcmCipher(content->keySize), cek, iv, ciphertext, false, parts[0], &tag);
    }
    // For "A192CBC-HS384" the 48 bytes split into 24 for the HMAC and 24 for AES.
    const int half = content->keySize / 2;
    const QByteArray expected = cbcTag(cek.left(half), half, parts[0], iv, ciphertext);
    // The tag is compared before anything is decrypted, so wrong padding is not told apart from a
    // wrong tag. The sizes are tested first because the comparison reads as many bytes as the
    // received tag has, and its time does not depend on where they differ.
    if (iv.size() != 16 || tag.size() != expected.size() ||
        CRYPTO_memcmp(tag.constData(), expected.constData(), static_cast<size_t>(tag.size())) != 0) {
        cryptoFailure(QStringLiteral("marca de autenticação do JWE não confere"));
    }
    return runCipher(cbcCipher(half), cek.mid(half), iv, ciphertext, false);
}

// ---- key file --------------------------------------------------------------------------
//
// The platform this build runs on has no per-user data protection service we can count on, so
// the key file is sealed with AES-256-GCM under a key that is never stored beside it: HKDF of
// the installation's own secret (deployment setting OSKEL_LOCAL_KEY_SECRET, kept outside the
// working folder and not shared with other installations, unlike the stored-secret key) salted
// with this device's hardware identity. A copy of the working folder taken to another machine
// or read without the installation's environment yields nothing.

const QByteArray kSealMagic = QByteArrayLiteral("OSKP1");

// Goes into the key derivation, so data sealed for another purpose does not open with this key.
// Changing the text makes existing key files unreadable, and loadOrCreate would then replace them.
const char kKeyFilePurpose[] = "conta_digital_response_jwk";

QByteArray sealingKey(const char* info) {
    const QByteArray secret = DeploymentSettings::requiredAscii(DeploymentSettings::kLocalKeySecret, 32, true);
    // The serial takes part in the key: if it changes, what was sealed before no longer opens.
    const QByteArray salt = DeviceInfoPluginBase::instance().serial().toUtf8();
    QByteArray out(32, '\0');
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr),
                                                                   EVP_PKEY_CTX_free);
    size_t size = static_cast<size_t>(out.size());
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) != 1 ||
        EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), u8(salt), static_cast<int>(salt.size())) != 1 ||
        EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), u8(secret), static_cast<int>(secret.size())) != 1 ||
        EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char*>(info),
                                    static_cast<int>(qstrlen(info))) != 1 ||
        EVP_PKEY_derive(ctx.get(), u8(out), &size) != 1) {
        cryptoFailure(QStringLiteral("derivação da chave do arquivo"));
    }
    return out;
}

// The layout is 5 bytes of marker, 12 of nonce, the ciphertext and 16 of tag, so 100 bytes become
// 133. The marker is also authenticated. With a new nonce each time, sealing the same bytes twice
// gives different results.
QByteArray seal(const QByteArray& key, const QByteArray& plain) {
    const QByteArray nonce = randomBytes(12);
    QByteArray tag;
    const QByteArray ciphertext = runCipher(EVP_aes_256_gcm(), key, nonce, plain, true, kSealMagic, &tag);
    return kSealMagic + nonce + ciphertext + tag;
}

// Null when the sealed bytes do not open with this key (another device or secret, tampering).
std::optional<QByteArray> unseal(const QByteArray& key, const QByteArray& sealed) {
    // 5 + 12 + 16 = 33, the size of sealed empty content. From 133 bytes the ciphertext is the 100
    // that start at offset 17.
    const int minimum = static_cast<int>(kSealMagic.size()) + 12 + 16;
    if (sealed.size() < minimum) return std::nullopt;
    const QByteArray nonce = sealed.mid(kSealMagic.size(), 12);
    QByteArray tag = sealed.right(16);
    const QByteArray ciphertext = sealed.mid(kSealMagic.size() + 12, sealed.size() - minimum);
    try {
        return runCipher(EVP_aes_256_gcm(), key, nonce, ciphertext, false, kSealMagic, &tag);
    } catch (const ContaDigitalCryptoException&) {
        return std::nullopt;
    }
}

void writeKeyFile(const QString& path, const QByteArray& key, const ordered_json& privateJwk) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the former key file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw AppException(QStringLiteral("Não foi possível gravar o arquivo de chave: %1").arg(file.errorString()));
    }
    // Narrowed to the owner before any content is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(seal(key, QByteArray::fromStdString(privateJwk.dump())));
    // An earlier write error also shows up here, because commit then returns false.
    if (!file.commit()) {
        throw AppException(QStringLiteral("Não foi possível gravar o arquivo de chave: %1").arg(file.errorString()));
    }
}

ContaDigitalCryptoUtils::ResponseKeyPair readKeyFile(const QString& path, const QByteArray& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw AppException(kMsgArquivoInvalido);
    const QByteArray content = file.readAll();
    file.close();
    // The marker tells the two forms apart: a JSON object cannot begin with it.
    const bool sealed = content.startsWith(kSealMagic);
    QByteArray text = content;
    if (sealed) {
        auto opened = unseal(key, content);
        if (!opened) throw AppException(kMsgArquivoInvalido);
        text = *opened;
    }
    const ordered_json json = ordered_json::parse(text.toStdString(), nullptr, false);
    if (!json.is_object()) throw AppException(kMsgArquivoInvalido);
    // Building the key here also checks that its private and public members match, before the pair
    // is handed out.
    if (!keyFromJwk(json, true)) throw AppException(kMsgPrivadaInvalida);
    ordered_json publicKey = publicFromPrivate(json);
    if (!keyFromJwk(publicKey, false)) throw AppException(kMsgPublicaInvalida);
    // A key file of an older installation held the plain JSON; seal it now.
    if (!sealed) writeKeyFile(path, key, json);
    return {json, publicKey};
}

ContaDigitalCryptoUtils::ResponseKeyPair loadOrCreate(const QString& path) {
    // Derived outside the try, so a failure to get the sealing key reaches the caller and does not
    // cause the existing key file to be removed.
    const QByteArray key = sealingKey(kKeyFilePurpose);
    if (QFileInfo::exists(path)) {
        try {
            return readKeyFile(path, key);
        } catch (const AppException&) {
            // An unreadable key is worth nothing: a new pair needs no registration, since every
            // request carries its public key.
            QFile::remove(path);
        }
    }
    ContaDigitalCryptoUtils::ResponseKeyPair pair = generateKeyPair();
    // Written before it is returned: if the write fails the call throws, and no request goes out
    // with a key that would be lost at the next start.
    writeKeyFile(path, key, pair.privateKey);
    return pair;
}

}  // namespace conta_digital_crypto_cpp

// Opening needs the same `purpose`, the same device serial and the same installation secret.
QByteArray ContaDigitalCryptoUtils::sealLocally(const QByteArray& plain, const char* purpose) {
    return conta_digital_crypto_cpp::seal(conta_digital_crypto_cpp::sealingKey(purpose), plain);
}

std::optional<QByteArray> ContaDigitalCryptoUtils::unsealLocally(const QByteArray& sealed, const char* purpose) {
    // Bytes without the marker are refused before a key is derived; unseal does not look at the
    // marker itself.
    if (!isSealedLocally(sealed)) return std::nullopt;
    return conta_digital_crypto_cpp::unseal(conta_digital_crypto_cpp::sealingKey(purpose), sealed);
}

bool ContaDigitalCryptoUtils::isSealedLocally(const QByteArray& bytes) {
    return bytes.startsWith(conta_digital_crypto_cpp::kSealMagic);
}

QString ContaDigitalCryptoUtils::sealTextLocally(const QString& plain, const char* purpose) {
    // Empty text is stored as it is, without the prefix, and openTextLocally gives it back
    // unchanged.
    if (plain.isEmpty()) return plain;
    return kSealedTextPrefix + QString::fromLatin1(sealLocally(plain.toUtf8(), purpose).toBase64());
}

std::optional<QString> ContaDigitalCryptoUtils::openTextLocally(const QString& stored, const char* purpose) {
    // Text without the prefix is taken as plain and returned, so values stored unsealed can still
    // be read. Null therefore means only that a sealed text did not open.
    if (!stored.startsWith(kSealedTextPrefix)) return stored;
    const std::optional<QByteArray> opened =
        unsealLocally(QByteArray::fromBase64(stored.mid(kSealedTextPrefix.size()).toLatin1()), purpose);
    if (!opened) return std::nullopt;
    return QString::fromUtf8(*opened);
}

QString ContaDigitalCryptoUtils::keyFilePath() {
    return WorkingFolder::path() + QStringLiteral("/conta_digital_response_jwk.json");
}

ContaDigitalCryptoUtils::ResponseKeyPair ContaDigitalCryptoUtils::getOrCreateResponseKeyPair() {
    // One lock for the whole load: a second caller waits for the first and takes its pair. The
    // cache is tied to the file it came from, so pointing the working folder elsewhere reloads.
    static std::mutex mutex;
    static std::optional<std::pair<QString, ResponseKeyPair>> cached;
    std::lock_guard<std::mutex> lock(mutex);
    const QString path = keyFilePath();
    if (cached && cached->first == path) return cached->second;
    ResponseKeyPair pair = conta_digital_crypto_cpp::loadOrCreate(path);
    // Reached only after a successful load; when loading throws, nothing is cached and the next
    // call tries again.
    cached.emplace(path, pair);
    return pair;
}

QString ContaDigitalCryptoUtils::encryptRequestData(const ordered_json& data, const ordered_json& keySet) {
    return conta_digital_crypto_cpp::encryptCompact(data, keySet);
}

ContaDigitalCryptoUtils::EncryptedRequest ContaDigitalCryptoUtils::encryptRequestDataWithResponseKey(
    const ordered_json& data, const ordered_json& keySet) {
    if (!data.is_object()) throw AppException(conta_digital_crypto_cpp::kMsgCriptografar);
    const ResponseKeyPair pair = getOrCreateResponseKeyPair();
    ordered_json request = data;
    // Set on a copy, so the caller's data stays untouched; a member of the same name in it is
    // replaced.
    request["response_jwk"] = pair.publicKey;
    const QString payload = encryptRequestData(request, keySet);
    if (payload.isEmpty()) throw AppException(conta_digital_crypto_cpp::kMsgCriptografar);
    // The private half returned here is what decryptResponsePayload needs for the answer.
    return {payload, pair.privateKey};
}

ordered_json ContaDigitalCryptoUtils::decryptResponsePayload(const QString& payload, const ordered_json& privateKey) {
    if (payload.trimmed().isEmpty()) throw AppException(conta_digital_crypto_cpp::kMsgRespostaInvalida);
    const QByteArray plain = conta_digital_crypto_cpp::decryptCompact(payload, privateKey);
    // Passing through QString turns invalid UTF-8 into replacement characters, so the parser gets
    // well-formed text.
    const std::string text = QString::fromUtf8(plain).toStdString();
    const ordered_json json = ordered_json::parse(text, nullptr, false);
    // Valid JSON that is not an object, such as a list or a number, is refused as well, so callers
    // can look up members at once.
    if (text.empty() || json.is_discarded() || !json.is_object())
        throw AppException(conta_digital_crypto_cpp::kMsgRespostaInvalida);
    return json;
}
