#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <functional>

#include "pkg_balanca_checkout/balanca_config.h"
#include "pkg_utils/exceptions/app_exception.h"

// A failure of the scale whose text the operator reads.
class BalancaException : public AppException {
public:
    using AppException::AppException;
};

// Reads the checkout scale on its serial port: each reading opens the port, sends ENQ (0x05),
// collects what arrived and decodes it; the port is closed again on every path. Waits are the
// caller's (`esperar`), so they run on the application's clock and never block.
namespace LeituraBalanca {

using Esperar = std::function<QCoro::Task<>(int ms)>;

// The weight in kilograms (negative values too). A reading of 0, an unstable weight or no
// answer is tried again after 300 ms, four readings in all, and then fails with "Não foi
// possível obter o peso da balança.\nVerifique se existe peso sobre a balança e tente
// novamente."; every other failure ends the reading at once.
QCoro::Task<double> lerPeso(BalancaConfig config, Esperar esperar);

// The answer of a Toledo-layout scale (Toledo, Elgin, Filizola) in kilograms: the last complete
// frame (STX ... ETX or CR); a status character "I" is an unstable weight, "N" "Peso negativo.",
// "S" "Peso acima".
double lerRespostaToledo(const QByteArray& resposta);

}  // namespace LeituraBalanca
