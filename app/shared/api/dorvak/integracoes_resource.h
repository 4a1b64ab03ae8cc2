#pragma once

#include <QString>
#include <optional>

#include "app/shared/api/dorvak/dorvak_api.h"
#include "app/shared/api/dorvak/dorvak_json.h"
#include "app/shared/api/dorvak/integracao_contracts.h"

// The company's link with the tax-data service, through its signed client.
class IntegracoesResource {
public:
    explicit IntegracoesResource(DorvakApi& api) : api_(api) {}

    // POST "/Integracoes/ConfirmarVinculo" of the link's record, signed with the token the
    // service handed out before the company has one of its own; the answer's "token".
    std::optional<QString> confirmarVinculo(const ConfirmacaoVinculoContract& contrato, const QString& token) const {
        const QString sso = DorvakApi::ssoOf({{"token", token.toStdString()}, {"timestamp", api_.agoraMs()}});
        const HttpHeaders headers{{"sso", sso.toLatin1()}, {"sig", DorvakApi::generateSig(sso).toLatin1()}};
        return DorvakJson::optionalText(api_.post(QStringLiteral("/Integracoes/ConfirmarVinculo"), contrato.toJson(), headers), "token");
    }

    // DELETE "/Integracoes": the link ends here whatever the service answers; a failure is
    // only logged, and the integration token is cleared in any case.
    void desvincular() const;

private:
    DorvakApi& api_;
};
