#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A failure of the scale whose text the operator reads.
class BalancaException : public AppException {
public:
    using AppException::AppException;
};

// The scale did not answer within five looks: worth another reading.
class BalancaNoDataAvailableException : public BalancaException {
public:
    BalancaNoDataAvailableException();
};

// The answer could not be read as a weight; the text carries what the scale sent.
class LeituraBalancaException : public BalancaException {
public:
    LeituraBalancaException(const QString& mensagem, const QString& valor);
    const QString& mensagem() const { return mensagem_; }
    const QString& valor() const { return valor_; }

private:
    QString mensagem_;
    QString valor_;
};

// No port to read from: none answered the probe, or the named one cannot be opened.
class LeituraBalancaErroPorta : public BalancaException {
public:
    LeituraBalancaErroPorta();
};

// The scale answered with a weight that is still moving (or none at all): worth another reading.
class LeituraBalancaPesoInstavelException : public BalancaException {
public:
    LeituraBalancaPesoInstavelException();
};

// The serial layer failed; the operator reads a Portuguese text, the log keeps the system's own.
class ErroPortaSerial : public BalancaException {
public:
    ErroPortaSerial(const QString& mensagem, QString detalhe);
    QString logText() const override;

private:
    QString detalhe_;
};
