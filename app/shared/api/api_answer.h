#pragma once

#include <nlohmann/json.hpp>

#include "app/shared/api/api_exception.h"
#include "pkg_utils/http/http_client.h"

// How the JSON web services' answers and network failures reach the callers, the same for
// every client of the maker's services.
namespace ApiAnswer {

// No answer: the operator's message with the network code.
ApiException fromNetworkFailure(const HttpNetworkException& failure);

// The answer's JSON object (its "data" member when `unwrapData` and it has one), an empty
// object for status 204. An error status raises ApiException with the service's own message
// when it gave one, and the status as code; an answer that is no JSON object raises
// "Resposta inválida do servidor.".
nlohmann::ordered_json read(const HttpResponse& response, bool unwrapData);

// The operator's text for an error answer: the service's own message when its JSON body
// gives one, otherwise a Portuguese text by status (never the server's English reason phrase).
QString errorMessage(const HttpResponse& response);

// The Portuguese text for an error status whose answer says nothing of its own.
QString statusMessage(int status);

}  // namespace ApiAnswer
