/*
 * Encrypts and decrypts with AES-256-CBC through one OpenSSL routine, where a flag picks the
 * direction.
 */
#include "pkg_utils/utils/aes_cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace aes_cbc {

std::optional<QByteArray> aplicar(const QByteArray& input, const QByteArray& key, const QByteArray& iv, bool cifrar) {
    // OpenSSL takes key and vector as bare pointers and reads 32 and 16 bytes, so shorter arrays
    // would be read past their end.
    if (key.size() != 32 || iv.size() != 16) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can add up to one 16-byte block: 16 bytes of input encrypt to 32.
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    int escrito = 0;
    int final = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    auto* saida = reinterpret_cast<unsigned char*>(output.data());
    const auto* entrada = reinterpret_cast<const unsigned char*>(input.constData());
    // The order matters: a null context stops the chain, and the final block goes right after the
    // bytes already written.
    const bool ok = ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, cifrar ? 1 : 0) == 1 &&
                    EVP_CipherUpdate(ctx.get(), saida, &escrito, entrada, int(input.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx.get(), saida + escrito, &final) == 1;
    if (!ok) return std::nullopt;
    // Cuts the spare room: 5 bytes encrypt to 16 in a buffer of 21.
    output.truncate(escrito + final);
    return output;
}

}  // namespace aes_cbc

namespace AesCbc {

std::optional<QByteArray> cifrar(const QByteArray& claro, const QByteArray& key, const QByteArray& iv) {
    return aes_cbc::aplicar(claro, key, iv, true);
}

std::optional<QByteArray> decifrar(const QByteArray& cifrado, const QByteArray& key, const QByteArray& iv) {
    return aes_cbc::aplicar(cifrado, key, iv, false);
}

}  // namespace AesCbc
