#pragma once

#include <QString>
#include <QUrl>

// How a link of the tax-data service's answers is opened in its web front end: `conhecer`
// shows the front end's public site (for a shop without the integration), `acessar` the link
// itself.
enum class TipoAcessoFenmar { conhecer, acessar };

namespace TipoAcessoFenmarHelper {

// The deployment setting holding the front end's public address (https).
inline constexpr const char* kEnderecoPublicoSetting = "OSKEL_FENMAR_URL";

// The address to open: for `acessar` the link itself; for `conhecer` the public address with
// the link's query in place of its own, never the link's scheme, host or path. The link is an
// outside answer, so only an absolute https address is taken; any other (file:, javascript:,
// a custom scheme, one that does not parse) fails with a message for the operator and is
// logged. A missing public address fails as a missing deployment setting.
QUrl getUrl(TipoAcessoFenmar tipo, const QString& link);

// getUrl, then opened in the external browser.
void abrir(TipoAcessoFenmar tipo, const QString& link);

}  // namespace TipoAcessoFenmarHelper
