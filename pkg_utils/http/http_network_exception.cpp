/*
 * Builds an exception from a failure kind, which alone decides both the operator's message and the
 * optional numeric code handed to AppException. Two switches do the mapping, and the detail text
 * is stored without influencing either. A code can then be put to isNetworkUnreachableCode to tell
 * a lost local network from other failures.
 */
#include "pkg_utils/http/http_network_exception.h"

HttpNetworkException::HttpNetworkException(HttpNetworkFailure failure, QString detail)
    : AppException(messageOf(failure), codeOf(failure)), failure_(failure), detail_(std::move(detail)) {}

// Accepts two codes for one condition: codeOf gives 10051 for NetworkUnreachable, while 101 is
// recognised here but not produced by codeOf.
bool HttpNetworkException::isNetworkUnreachableCode(int code) {
    return code == kNetworkUnreachable || code == kNetworkUnreachableUnix;
}

std::optional<int> HttpNetworkException::codeOf(HttpNetworkFailure failure) {
    // With no default label, a compiler that warns about unhandled enum values can point out a
    // newly added failure here and in messageOf.
    switch (failure) {
    case HttpNetworkFailure::HostNotFound: return kHostNotFound;
    case HttpNetworkFailure::NetworkUnreachable: return kNetworkUnreachable;
    case HttpNetworkFailure::ServerUnreachable: return kServerUnreachable;
    case HttpNetworkFailure::TimedOut: return kTimedOut;
    case HttpNetworkFailure::ConnectionLost: return kConnectionLost;
    case HttpNetworkFailure::InsecureConnection:
    case HttpNetworkFailure::Cancelled:
    case HttpNetworkFailure::TooLarge:
    case HttpNetworkFailure::Other: break;
    }
    return std::nullopt;
}

QString HttpNetworkException::messageOf(HttpNetworkFailure failure) {
    switch (failure) {
    case HttpNetworkFailure::HostNotFound:
        return QStringLiteral("Servidor não encontrado. Verifique sua conexão com a internet.");
    case HttpNetworkFailure::NetworkUnreachable: return QStringLiteral("Conexão com a internet indisponível.");
    case HttpNetworkFailure::ServerUnreachable: return QStringLiteral("Não foi possível se comunicar com o servidor.");
    case HttpNetworkFailure::TimedOut: return QStringLiteral("Tempo limite de conexão excedido.");
    case HttpNetworkFailure::ConnectionLost: return QStringLiteral("A conexão com o servidor foi interrompida.");
    case HttpNetworkFailure::InsecureConnection:
        return QStringLiteral("Não foi possível estabelecer uma conexão segura com o servidor.");
    case HttpNetworkFailure::Cancelled: return QStringLiteral("Comunicação com o servidor interrompida.");
    case HttpNetworkFailure::TooLarge: return QStringLiteral("A resposta do servidor é maior que o tamanho permitido.");
    // Leaves the switch for the general message below.
    case HttpNetworkFailure::Other: break;
    }
    return QStringLiteral("Falha na comunicação com o servidor.");
}
