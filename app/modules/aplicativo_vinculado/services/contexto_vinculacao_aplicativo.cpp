/*
 * Guards a linking request and converts its data. The functions here refuse a request that lacks
 * what it needs, give the JSON values for its address, port and text members, and take the link id
 * out of the service's answer. They keep nothing between calls; apart from the centralised base's
 * state, which verificar asks for, each works from its arguments alone.
 */
#include "app/modules/aplicativo_vinculado/services/contexto_vinculacao_aplicativo.h"

#include "app/shared/dtos/base_centralizada_state.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace VinculacaoAplicativo {

void verificar(const QString& codigo, const ContextoVinculacaoAplicativo& contexto) {
    // The trim serves this test only: a code of three blanks is refused, but the caller's text is
    // left as typed.
    if (codigo.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o código de vinculação."));
    if (!BaseCentralizadaState::ativada()) throw AppException(QStringLiteral("Sincronização com o cloud não está ativada."));
    if (!contexto.empresa) throw AppException(QStringLiteral("Dados da empresa não encontrados."));
}

nlohmann::ordered_json host(const ContextoVinculacaoAplicativo& contexto) {
    // A default-constructed JSON value is null, so the member stays in the body with null instead
    // of being left out.
    return contexto.redeLocal ? texto(contexto.hostServidorLocal) : nlohmann::ordered_json();
}

nlohmann::ordered_json porta(const ContextoVinculacaoAplicativo& contexto) {
    // The port goes as text, "5185" with quotes, not as a number.
    return contexto.redeLocal ? nlohmann::ordered_json("5185") : nlohmann::ordered_json();
}

nlohmann::ordered_json texto(const QString& text) { return text.toStdString(); }

QString idVinculacao(const nlohmann::ordered_json& resposta) {
    const auto id = resposta.is_object() ? resposta.find("idVinculacaoAplicativo") : resposta.end();
    // The type test has to come before get<std::string>(), which throws the JSON library's own
    // exception on a number. An id of 77 therefore fails with the message below, as a missing or
    // empty one does.
    if (id == resposta.end() || !id->is_string() || id->get<std::string>().empty())
        throw AppException(QStringLiteral("O serviço de vinculação não informou o código do vínculo."));
    return QString::fromStdString(id->get<std::string>());
}

}  // namespace VinculacaoAplicativo
