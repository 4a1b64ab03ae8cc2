#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

#include "pkg_balanca_checkout/serial/serial_plugin.h"

// The caller's clock: resumes after `ms` milliseconds without blocking the event loop.
using EsperarBalanca = std::function<QCoro::Task<>(int ms)>;

// Opens the scale's port, by name or by probing every port, configured for the reading.
namespace PortHelper {

// How many times, `sleep` apart, an answer to ENQ is looked for: by a reading and by the probe
// alike, so a scale that a named port reads is also the one the automatic choice finds.
constexpr int kOlhadasPorResposta = 5;

// Open and configured (after the line's 400 ms settling wait); `LeituraBalancaErroPorta` when no
// port can be used. A line setting the port cannot take fails before anything is opened; a port
// that fails after opening is closed before the failure goes on.
QCoro::Task<std::unique_ptr<IDispositivoSerial>> getPorta(BalancaConfig config, SerialPlugin& serial,
                                                          EsperarBalanca esperar);
// The first listed port that answers ENQ within `kOlhadasPorResposta` looks `sleep` apart, or
// none. Every probed port is closed.
QCoro::Task<std::optional<QString>> getPortaAutomatica(BalancaConfig config, SerialPlugin& serial,
                                                       EsperarBalanca esperar);
// The settings a POSIX port cannot take: no stop bits, one and a half, an unknown speed or size.
void validarLinha(const BalancaConfig& config);

}  // namespace PortHelper
