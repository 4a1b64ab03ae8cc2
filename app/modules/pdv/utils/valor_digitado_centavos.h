#pragma once

#include <QString>

// An amount keyed as digits that count cents from the right (1, 2, 5 is 1,25). Until the
// first key the amount shown is the initial one and the first key replaces it; from then on
// keys append. The amount never passes 9 999 999 999,99 by a key.
class ValorDigitadoCentavos {
public:
    static constexpr qint64 kMaximoCentavos = 999999999999;

    explicit ValorDigitadoCentavos(qint64 centavosIniciais = 0);

    qint64 centavos() const { return digitos_.isEmpty() ? 0 : digitos_.toLongLong(); }
    double valor() const { return static_cast<double>(centavos()) / 100; }
    bool digitado() const { return digitado_; }

    // A digit or "00". Refuses with ValorMaximoException, the amount unchanged, when the
    // result would pass the maximum.
    void adicionar(const QString& digitos);
    // Backspace: drops the last digit once typing began; before it clears the amount.
    void apagar();
    // A quick value: replaces the amount before the first key, then adds to it. It does not
    // check the maximum (`validar` does, at confirmation).
    void somar(qint64 centavos);
    // Throws ValorMaximoException above the maximum.
    void validar() const;
    // The next key replaces the amount again (after a payment is added or removed).
    void reiniciar();

private:
    QString digitos_;
    bool digitado_ = false;
};
