/*
 * Turns a raw HTTP answer into a JSON object or an ApiException whose message prefers the
 * service's own words. Status texts and network failures are delegated to Api, so both word them
 * alike.
 */
#include "app/shared/api/api_answer.h"

#include "app/shared/api/api.h"

namespace {

// The error text the service put in its answer, if any.
QString serverMessage(const nlohmann::ordered_json& body) {
    if (!body.is_object()) return {};
    // The first non-empty string wins: {"message": "", "error": "X"} gives X.
    for (const char* key : {"message", "mensagem", "error"}) {
        const auto it = body.find(key);
        if (it != body.end() && it->is_string() && !it->get<std::string>().empty())
            return QString::fromStdString(it->get<std::string>());
    }
    return {};
}

}  // namespace

QString ApiAnswer::statusMessage(int status) { return Api::statusMessage(status); }

ApiException ApiAnswer::fromNetworkFailure(const HttpNetworkException& failure) {
    return Api::fromNetworkFailure(failure);
}

nlohmann::ordered_json ApiAnswer::read(const HttpResponse& response, bool unwrapData) {
    if (response.status == 204) return nlohmann::ordered_json::object();
    nlohmann::ordered_json body;
    bool readable = true;
    try {
        body = nlohmann::ordered_json::parse(response.body.constData(), response.body.constData() + response.body.size());
    } catch (const nlohmann::json::exception&) {
        // Not thrown yet: an error status with an HTML body must still be reported by its status.
        readable = false;
    }
    if (response.status < 200 || response.status >= 300) throw ApiException(errorMessage(response), response.status);
    // An empty 200 is refused here too; only 204 may come without a body.
    if (!readable || !body.is_object())
        throw ApiException(QStringLiteral("Resposta inválida do servidor."), response.status);
    const auto data = body.find("data");
    // A null "data" returns the whole object, where Api::get would return the null.
    if (unwrapData && data != body.end() && !data->is_null()) return *data;
    return body;
}

QString ApiAnswer::errorMessage(const HttpResponse& response) {
    // Unparseable text yields a discarded value, not an object, so a 502 with a page reads "Não
    // encontrado".
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(
        response.body.constData(), response.body.constData() + response.body.size(), nullptr, /*allow_exceptions=*/false);
    const QString message = serverMessage(body);
    return message.isEmpty() ? statusMessage(response.status) : message;
}
