#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"
#include "pkg_utils/http/http_client.h"

class ConfiguracaoIFoodService;

enum class ApiIFoodMethod { get, post, put, patch, del };

// The device-code sign-in's first answer: the code the operator types at the marketplace's
// portal, the address to open, and the verifier the token request sends back.
struct ApiIFoodUserCode {
    QString userCode;
    QString authorizationCodeVerifier;
    QString verificationUrlComplete;

    // Throws ApiIFoodException with the marketplace's error, the client's failure or
    // "Não foi possível realizar a autenticação.".
    static ApiIFoodUserCode get();
};

struct ApiIFoodToken {
    QString accessToken;
    QString refreshToken;

    // The pair for the authorisation code the operator pasted. Throws ApiIFoodException
    // ("Código de autorização inválido." for a 401); nothing is stored here.
    static ApiIFoodToken get(const ApiIFoodUserCode& userCode, const QString& authorizationCode);
    // A new pair for the stored refresh token. Throws AtualizacaoTokenException.
    static ApiIFoodToken refresh(const QString& refreshToken);
};

struct ApiIFoodRequestOptions {
    std::optional<nlohmann::ordered_json> data;
    // Each ":name" of the path and its value, which travels as one percent-encoded segment; a
    // null value is a caller's fault and sends nothing.
    QList<QPair<QString, QString>> pathVariables;
    QList<QPair<QString, QString>> queryString;
    // Replace a header of the same name.
    HttpHeaders adicionalHeaders;
    bool generateNewTokenOnError = true;
    // The answer is plain text rather than JSON: it comes back as a JSON string.
    bool respostaEmTexto = false;
};

// The merchant API's client: the stored bearer token on every request, a new token pair once
// when the marketplace answers 401, four attempts for time-outs, 5xx and 429 (waits of 2, 4
// and 8 s on the application's clock), and the marketplace's error answers as exceptions with
// the operator's message. Blocking: run it off the user-interface thread.
class ApiIFood {
public:
    static constexpr int kTentativas = 4;
    static constexpr int kEsperasMs[kTentativas - 1] = {2000, 4000, 8000};

    // The time to connect and the time a request may take to its answer's last byte.
    struct Limites {
        int connectMs;
        int timeoutMs;
    };
    static constexpr Limites kLimites{45000, 120000};

    explicit ApiIFood(std::shared_ptr<ConfiguracaoIFoodService> configuracao, Limites limites = kLimites);

    // The marketplace's {"error": {"code", "message"}} of an answer, each empty when missing or
    // when "error" is not an object; none without an "error" member.
    static std::optional<std::pair<QString, QString>> erroDe(const HttpResponse& response);

    // The answer's body (null when empty).
    nlohmann::ordered_json execute(ApiIFoodMethod method, const QString& path,
                                   const ApiIFoodRequestOptions& options = {}) const;

    // The stored settings; ApiIFoodConfigurationException without them.
    ConfiguracaoIFoodDto getAuthConfig() const;
    // A new pair for the settings' refresh token, stored before it is returned; when the write
    // fails (logged) the pair is kept in memory and sent by the next requests until one stores it.
    ApiIFoodToken refreshToken(const ConfiguracaoIFoodDto& config) const;

private:
    // The pair to send again with after `tokenRecusado` was refused: a new one, unless another
    // call renewed it meanwhile (one refresh at a time in the process), then the stored one.
    ApiIFoodToken renovar(const QString& tokenRecusado) const;

    std::shared_ptr<ConfiguracaoIFoodService> configuracao_;
    Limites limites_;
};
