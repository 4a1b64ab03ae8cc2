/*
 * Keeps the amount as a string of digits, with a flag telling whether keying has begun; that flag
 * decides whether the next input replaces the string or extends it.
 */
#include "app/modules/pdv/utils/valor_digitado_centavos.h"

#include "pkg_utils/exceptions/valor_maximo_exception.h"

namespace {
constexpr double kMaximoReaisDigitado = 9999999999.99;

// Leading zeros carry nothing; dropping them keeps the digit string short however long a
// run of "0" and "00" keys is.
QString semZerosDigitado(const QString& digitos) {
    // Stopping before the last character leaves "00" as "0" rather than as an empty text.
    qsizetype i = 0;
    while (i < digitos.size() - 1 && digitos.at(i) == u'0') ++i;
    return digitos.mid(i);
}
}  // namespace

ValorDigitadoCentavos::ValorDigitadoCentavos(qint64 centavosIniciais)
    : digitos_(centavosIniciais > 0 ? QString::number(centavosIniciais) : QString()) {}

void ValorDigitadoCentavos::adicionar(const QString& digitos) {
    const QString novo = semZerosDigitado(digitado_ ? digitos_ + digitos : digitos);
    // The length is tested first because toLongLong gives 0 on overflow, which would pass the
    // comparison. Throwing before the assignments keeps the former amount.
    if (novo.size() > 12 || novo.toLongLong() > kMaximoCentavos) throw ValorMaximoException(kMaximoReaisDigitado);
    digitos_ = novo;
    digitado_ = true;
}

void ValorDigitadoCentavos::apagar() {
    if (digitado_)
        digitos_.chop(1);
    else
        digitos_.clear();
}

void ValorDigitadoCentavos::somar(qint64 valor) {
    // Over an untouched 500, adding 1000 twice gives 1000, then 2000.
    const qint64 total = digitado_ ? centavos() + valor : valor;
    digitos_ = QString::number(total);
    digitado_ = true;
}

void ValorDigitadoCentavos::validar() const {
    if (digitos_.size() > 12 || centavos() > kMaximoCentavos) throw ValorMaximoException(kMaximoReaisDigitado);
}

void ValorDigitadoCentavos::reiniciar() {
    digitos_.clear();
    digitado_ = false;
}
