#pragma once

#include <QString>

// CPF and CNPJ masks as the DANFE prints them. Placeholders take any character, so the "A"
// places of the CNPJ mask keep the letters of an alphanumeric CNPJ.
namespace Mask {

// Walks the mask: "#" and "A" take the next character of the value, anything else is copied.
// Stops when the value is used up ("123" in the CPF mask gives "123", "1234" gives "123.4");
// characters beyond the last placeholder are dropped.
QString format(const QString& value, const QString& mask);
// Only the decimal digits of the text.
QString keepNumber(const QString& text);
// "AA.AAA.AAA/AAAA-##" over the letters and digits of the value.
QString cnpj(const QString& value);
// "###.###.###-##" over the digits of the value.
QString cpf(const QString& value);
// The CNPJ mask for 14 letters or digits, the CPF mask for 11; any other length comes back
// without its mask characters.
QString cnpjOrCpf(const QString& value);

}  // namespace Mask
