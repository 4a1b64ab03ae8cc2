#pragma once

#include <QString>

// The one place where a typed operator password is turned into the form that is stored and
// exchanged (Encrypt's, which the cloud and the other devices of the company read). The clear
// text lives only in the field being typed and in this call; everything after compares the
// stored forms as text.
namespace OperadorSenha {

// The stored form of a typed password; the empty text stays empty.
QString armazenada(const QString& digitada);

// What a password field shows for a password it does not hold in clear.
inline constexpr const char16_t* kMascara = u"********";

}  // namespace OperadorSenha
