#pragma once

#include <QList>
#include <nlohmann/json.hpp>
#include <optional>

#include "pkg_utils/exceptions/app_exception.h"

// The failures of the JSON web services, each a class of its own so that callers catch the one
// they handle by type (none is a kind of another).

// A failure of an outside web service: its message (may be empty), the HTTP status or the
// network code (11001 host not found, 7 server unreachable, 101/10051 no network) and the
// answer's body when there was one.
class ApiException : public AppException {
public:
    explicit ApiException(QString message = {}, std::optional<int> statusCode = std::nullopt,
                          nlohmann::ordered_json data = nullptr)
        : AppException(std::move(message), statusCode), data_(std::move(data)) {}

    std::optional<int> statusCode() const { return code(); }
    const nlohmann::ordered_json& data() const { return data_; }

    // A request that got no answer at all (Api::fromNetworkFailure): its code is the network's,
    // not a status the service gave.
    static ApiException unanswered(QString message, std::optional<int> networkCode) {
        ApiException failure(std::move(message), networkCode);
        failure.unanswered_ = true;
        return failure;
    }
    // Whether it was built by unanswered(): no status, no body came.
    bool isUnanswered() const { return unanswered_; }

    // The message read as a JSON object; none when it is empty or no JSON object.
    std::optional<nlohmann::ordered_json> toJson() const;

    // The codes that mean the machine itself has no network.
    static const QList<int>& networkUnreachableErrorCodes();

private:
    nlohmann::ordered_json data_;
    bool unanswered_ = false;
};

// The service answered, but with no content (204 where content was expected).
class NoContentException : public AppException {
public:
    explicit NoContentException(QString message = QStringLiteral("Resposta vazia.")) : AppException(std::move(message)) {}
};

class UnauthorizedException : public AppException {
public:
    explicit UnauthorizedException(QString message = QStringLiteral("Token inválido.")) : AppException(std::move(message)) {}
};

class ApiNoPermissionAccess : public AppException {
public:
    explicit ApiNoPermissionAccess(QString message = QStringLiteral("Acesso Negado.")) : AppException(std::move(message)) {}
};

class NotFoundException : public AppException {
public:
    explicit NotFoundException(QString message = QStringLiteral("Não encontrado")) : AppException(std::move(message)) {}
};

class BadGatewayException : public AppException {
public:
    explicit BadGatewayException(QString message = QStringLiteral("Não encontrado")) : AppException(std::move(message)) {}
};

class LockedException : public AppException {
public:
    using AppException::AppException;
};

// A record the service already has. The operator reads the title and, below it, the detail.
class ConflictException : public AppException {
public:
    ConflictException(QString title, QString detail)
        : AppException(detail.isEmpty() ? title : title + QLatin1Char('\n') + detail),
          title_(std::move(title)), detail_(std::move(detail)) {}
    const QString& title() const { return title_; }
    const QString& detail() const { return detail_; }

private:
    QString title_;
    QString detail_;
};

// The other devices of the company run a newer version, which the service refuses to mix with
// this one's data.
class AplicativoDesatualizadoParaSincronizar : public AppException {
public:
    AplicativoDesatualizadoParaSincronizar()
        : AppException(QStringLiteral("A versão do sistema está inferior à versão dos demais dispositivos desta "
                                      "empresa.\nAtualize-o para continuar com a sincronização.")) {}
};
