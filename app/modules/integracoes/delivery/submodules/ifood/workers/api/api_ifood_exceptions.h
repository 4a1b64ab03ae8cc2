#pragma once

#include <optional>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"

// A marketplace failure with the operator's message and, when the marketplace answered, its
// answer.
class ApiIFoodException : public AppException {
public:
    explicit ApiIFoodException(QString message, std::optional<HttpResponse> response = std::nullopt)
        : AppException(std::move(message)), response_(std::move(response)) {}

    const std::optional<HttpResponse>& response() const { return response_; }
    int statusCode() const { return response_ ? response_->status : 0; }

private:
    std::optional<HttpResponse> response_;
};

// Renewing the access token with the refresh token failed.
class AtualizacaoTokenException : public ApiIFoodException {
public:
    using ApiIFoodException::ApiIFoodException;
};

class ApiIFoodCatalogNotFoundException : public ApiIFoodException {
public:
    explicit ApiIFoodCatalogNotFoundException(std::optional<HttpResponse> response)
        : ApiIFoodException(QStringLiteral("Catálogo não encontrado"), std::move(response)) {}
};

// The failures whose text is fixed.
#define OSKEL_API_IFOOD_FIXED_EXCEPTION(Name, Text)            \
    class Name : public AppException {                          \
    public:                                                     \
        Name() : AppException(QStringLiteral(Text)) {}          \
    };

OSKEL_API_IFOOD_FIXED_EXCEPTION(ApiIFoodConfigurationException, "Configuração do iFood não realizada.")
OSKEL_API_IFOOD_FIXED_EXCEPTION(ApiIFoodUnexpectedException, "Erro inesperado ao executar requisição do iFood.")
OSKEL_API_IFOOD_FIXED_EXCEPTION(ApiIFoodResendException, "Essa requisição já foi enviada.")
OSKEL_API_IFOOD_FIXED_EXCEPTION(ApiIFoodNotFoundException,
                                "Erro ao sincronizar os dados do iFood. Tente sincronizar novamente.")
OSKEL_API_IFOOD_FIXED_EXCEPTION(ApiIFoodOrderCancellationRequestNotFoundException,
                                "Pedido de cancelamento não encontrado.")
OSKEL_API_IFOOD_FIXED_EXCEPTION(ApiIFoodCatalogOutdatedVersion, "A versão do catálogo está desatualizada.")
OSKEL_API_IFOOD_FIXED_EXCEPTION(
    ApiIFoodCredenciaisNaoCarregadasException,
    "As credenciais do iFood não puderam ser carregadas. Por favor! Reinicie o seu aplicativo.")

#undef OSKEL_API_IFOOD_FIXED_EXCEPTION

// Every attempt of a request went unanswered in time or was answered with a failure worth
// retrying (429, 5xx). The last attempt's answer is kept, so a caller can tell the
// marketplace's own failure from silence.
class ApiIFoodTimeoutException : public AppException {
public:
    explicit ApiIFoodTimeoutException(std::optional<HttpResponse> ultimaResposta = std::nullopt)
        : AppException(QStringLiteral("Tempo limite de resposta foi excedido.")), ultimaResposta_(std::move(ultimaResposta)) {}

    const std::optional<HttpResponse>& ultimaResposta() const { return ultimaResposta_; }
    int statusCode() const { return ultimaResposta_ ? ultimaResposta_->status : 0; }

private:
    std::optional<HttpResponse> ultimaResposta_;
};
