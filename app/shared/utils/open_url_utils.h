#pragma once

#include <QUrl>

// Opens an address with the system's handler for its scheme (the external browser for web
// addresses). Fails, with a message for the operator, when no handler took it.
namespace OpenUrlUtils {

void open(const QUrl& endereco);

}  // namespace OpenUrlUtils
