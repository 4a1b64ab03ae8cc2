/*
 * Builds the Portuguese texts of the scale's failures. Each constructor passes the finished text
 * to BalancaException, and two classes also keep the parts it was made from.
 */
#include "pkg_balanca_checkout/balanca_exceptions.h"

BalancaNoDataAvailableException::BalancaNoDataAvailableException()
    : BalancaException(QStringLiteral("Não foi possível interpretar a resposta da balança.\n\nVerifique:\n- Se a "
                                      "velocidade de comunicação (baud rate) está correto.")) {}

// The quotes make blanks at the ends of the answer visible. Message and answer are also kept
// apart, for callers that need one without the other.
LeituraBalancaException::LeituraBalancaException(const QString& mensagem, const QString& valor)
    : BalancaException(mensagem + QStringLiteral("\nValor retornado pela balança: \"") + valor + QLatin1Char('"')),
      mensagem_(mensagem),
      valor_(valor) {}

LeituraBalancaErroPorta::LeituraBalancaErroPorta()
    : BalancaException(QStringLiteral("Não foi possível iniciar a comunicação com a balança.\n\nVerifique:\n- Se a "
                                      "balança está conectada.\n- Se a porta de comunicação está correta.")) {}

LeituraBalancaPesoInstavelException::LeituraBalancaPesoInstavelException()
    : BalancaException(QStringLiteral("Peso instável")) {}

// The detail stays out of the message and appears only in logText().
ErroPortaSerial::ErroPortaSerial(const QString& mensagem, QString detalhe)
    : BalancaException(mensagem), detalhe_(std::move(detalhe)) {}

QString ErroPortaSerial::logText() const { return text() + QStringLiteral(" (") + detalhe_ + QLatin1Char(')'); }
