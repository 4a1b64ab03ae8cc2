#pragma once

#include <QUrl>

// Opens an address in the external browser, through the system's handler. Only an absolute
// https address with a host is handed over: the addresses opened are built from settings and
// from services' answers, and a file:, javascript: or custom-scheme address would have the
// system open a local file or start another program.
namespace OpenUrlUtils {

// Whether the browser may be handed the address: absolute, https, with a host.
bool httpsAbsoluto(const QUrl& endereco);
// Fails, with a message for the operator and the address's scheme or host in the log, when
// the address is not absolute https or when no handler took it.
void open(const QUrl& endereco);

}  // namespace OpenUrlUtils
