#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "pkg_utils/http/http_client.h"

// The maker's product lookup by barcode over the cloud client: version 1, the lookup token in
// the header "token", the device-information headers, the whole lookup within 30 s (the
// operator waits on it in the product form: a server that trickles its answer is cut there).
// Failures are the cloud client's exceptions, but for an answer that never came (closed before
// its status, cut short or late), which is "Sem resposta do servidor.".
// Blocking: run it off the user-interface thread. The token is never logged.
namespace ProdutoApi {

// Environment settings: the service's address (an https address ending in "/api/") and its
// token (244 Base64 characters).
inline constexpr const char* kBaseUrlSetting = "OSKEL_PRODUTO_CONSULTA_API_URL";
inline constexpr const char* kTokenSetting = "OSKEL_PRODUTO_CONSULTA_API_TOKEN";

inline constexpr int kTimeoutMs = HttpRequest::kTimeoutMs;

// "produtos/consulta/<UF>/<barcode>", the state in upper case, each one path segment.
QString caminhoConsulta(const QString& uf, const QString& codigoBarras);

// The product object the service answers for `path`.
nlohmann::ordered_json get(const QString& path, int timeoutMs = kTimeoutMs);

}  // namespace ProdutoApi
