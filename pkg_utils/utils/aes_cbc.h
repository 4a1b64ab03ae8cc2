#pragma once

#include <QByteArray>
#include <optional>

// AES-256 in CBC mode over PKCS#7-padded bytes, the form the peers that share a key and vector
// with this installation read back (the fiscal proxy, the companion apps). `key` is 32 bytes
// and `iv` 16; either call answers none when OpenSSL refuses, for a decryption also when the
// padding does not check out.
namespace AesCbc {

std::optional<QByteArray> cifrar(const QByteArray& claro, const QByteArray& key, const QByteArray& iv);
std::optional<QByteArray> decifrar(const QByteArray& cifrado, const QByteArray& key, const QByteArray& iv);

}  // namespace AesCbc
