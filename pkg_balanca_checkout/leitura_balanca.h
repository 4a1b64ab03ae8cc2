#pragma once

#include <QCoroTask>

#include "pkg_balanca_checkout/balanca_exceptions.h"
#include "pkg_balanca_checkout/port_helper.h"

// Reads the checkout scale on its serial port: each reading opens the port, sends ENQ (0x05),
// collects what arrived and decodes it by the model; the port is closed again on every path.
// The waits run on the caller's clock (`esperar`), so they never block the event loop.
namespace LeituraBalanca {

// Kept for the callers that name the clock by this package's reading.
using Esperar = EsperarBalanca;

// The weight in kilograms (negative values too). A reading of 0 is tried again at once, an
// unstable weight or no answer after 300 ms, four readings in all, and then it fails
// with "Não foi possível obter o peso da balança.\nVerifique se existe peso sobre a balança e
// tente novamente."; every other failure ends the reading at once.
QCoro::Task<double> lerPeso(BalancaConfig config, Esperar esperar, SerialPlugin& serial = SerialPlugin::instance());

}  // namespace LeituraBalanca
