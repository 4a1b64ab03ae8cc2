#pragma once

#include <QString>
#include <optional>
#include <nlohmann/json.hpp>

// The one request that delivers a report to the maker's usage service. Reports are
// fire-and-forget: the caller never waits for one and never fails because of one; a report
// that cannot be delivered is written to the daily log's message file and dropped (no queue,
// no retry).
namespace ColetaDados {

// Environment settings with the service's base address (ending in "/") and its access key
// (64 lower-case hexadecimal characters, sent as the header "Chave"). Without the address no
// report leaves the machine and each is kept in the daily log's message file instead.
inline constexpr const char* kBaseUrlSetting = "OSKEL_USAGE_API_URL";
inline constexpr const char* kChaveSetting = "OSKEL_USAGE_API_KEY";

// A report's record: "evento", "idCliente", "produto" and "detalhe", in that order, as the
// service reads them after the computer's identity, which the sending puts first.
nlohmann::ordered_json registro(const QString& evento, const nlohmann::ordered_json& detalhe);

// A usage report ("Main/Inserir") of `evento` with its details.
void evento(const QString& evento, const nlohmann::ordered_json& detalhe);
// An error report ("Main/Erro"): the details, the error's message, whether the maker wants to
// be alerted and the stack trace (empty for none).
void erro(const QString& evento, const nlohmann::ordered_json& detalhe, const QString& erro, bool notificar,
          const QString& stackTrace);
// The details every report starts from ("nome", "baseCentralizadaAtivada", "ambienteServidor",
// "usuario", "funcaoUsuario"); a report's own keys are added after them.
nlohmann::ordered_json detalhesPadrao();

// What the application knows of who works here, which every report carries. Reports are raised
// on workers as well, so the application hands a copy over each time it changes.
struct Sessao {
    QString ambienteServidor;               // the server environment's text
    std::optional<QString> usuario;         // the logged-in operator's login; none logged in
    std::optional<QString> funcaoUsuario;   // that operator's role's text
    std::optional<qint64> idCliente;        // the company's customer number at the maker; "0" without
};
void setSessao(Sessao sessao);

}  // namespace ColetaDados
