#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "pkg_utils/http/http_client.h"

// One request to the merchant API as it is sent, so a failure can be written down as a
// command line that replays it.
struct ApiIFoodHttpRequest {
    QByteArray method = "GET";
    // The full address, query included.
    QString url;
    HttpHeaders headers;
    // A JSON body, or a form's fields (in order); neither for a request without a body.
    std::optional<nlohmann::ordered_json> json;
    QList<QPair<QString, QString>> form;

    HttpRequest toHttpRequest() const;
};

// Writes the failed requests whose answers a support engineer needs to see to the marketplace's
// daily log, as a cURL command line, the bearer token masked.
class ApiIFoodInterceptor {
public:
    static constexpr int kStatusRegistrados[] = {403, 404, 422, 500, 503, 504};

    // Called for every failed answer of a request; never changes the failure.
    static void onError(const ApiIFoodHttpRequest& request, const HttpResponse& response);

    // The request as a bash command line: every value stands inside double quotes with `\`,
    // `"`, `$` and `` ` `` escaped, so pasting it runs nothing but curl, with exactly this body.
    static QString getCurl(const ApiIFoodHttpRequest& request);
};
