/*
 * Fetches the integration's state and turns it into the title and subtitle of a card. The resource
 * gets the JSON through the shared client, fromJson checks and converts it, and the two text
 * methods then derive their wording from the stored status. A wrong type or an unknown status
 * throws while reading, so no half-filled card comes out.
 */
#pragma once

#include <QString>
#include <optional>

#include "app/shared/api/dorvak/dorvak_api.h"
#include "app/shared/api/dorvak/dorvak_json.h"

enum class EnumDashboardStatusDorvak { correto, emRevisao, pendenteAprovacao };

// The integration's card on the tax-data service's dashboard.
struct DashboardDorvakResponseContract {
    int quantidade = 0;
    // The default matters only for a card built by hand; fromJson sets every field.
    EnumDashboardStatusDorvak status = EnumDashboardStatusDorvak::correto;
    std::optional<bool> possuiRestricao;
    QString urlRedirecionamento;

    // A status text no value has fails as a type error.
    static EnumDashboardStatusDorvak statusByValue(const QString& value) {
        // The comparison is exact, case included: "Correto" is refused.
        if (value == QLatin1String("correto")) return EnumDashboardStatusDorvak::correto;
        if (value == QLatin1String("em_revisao")) return EnumDashboardStatusDorvak::emRevisao;
        if (value == QLatin1String("pendente_aprovacao")) return EnumDashboardStatusDorvak::pendenteAprovacao;
        throw DorvakJson::TypeException(QStringLiteral("status"));
    }

    QString titulo() const {
        switch (status) {
        case EnumDashboardStatusDorvak::correto: return QStringLiteral("Verificação fiscal concluída");
        case EnumDashboardStatusDorvak::emRevisao: return QStringLiteral("Produtos em revisão: %1").arg(quantidade);
        case EnumDashboardStatusDorvak::pendenteAprovacao: return QStringLiteral("Pendente de aprovação: %1").arg(quantidade);
        }
        // Reached only by a value outside the enumeration, as each enumerator returns above.
        return {};
    }

    QString subtitulo() const {
        switch (status) {
        case EnumDashboardStatusDorvak::correto:
            // An unknown restriction counts as none, so only an explicit true adds the second
            // sentence.
            return QStringLiteral("Todos os produtos foram classificados ou revisados.") +
                   (possuiRestricao.value_or(false) ? QStringLiteral(" Verifique os produtos com restrição de atualização.")
                                                    : QString());
        case EnumDashboardStatusDorvak::emRevisao:
            return QStringLiteral("Nossa equipe especializada está analisando manualmente os produtos.");
        case EnumDashboardStatusDorvak::pendenteAprovacao:
            return QStringLiteral("Faça a revisão para manter a conformidade fiscal dos produtos.");
        }
        return {};
    }

    static DashboardDorvakResponseContract fromJson(const nlohmann::ordered_json& json) {
        // Anything but an object takes the end iterator and fails as a missing "quantidade", so
        // the lookups below run on an object.
        const auto quantidade = json.is_object() ? json.find("quantidade") : json.end();
        // The end test must come before the iterator is read. A fraction, 7.0 included, is no
        // integer and is refused.
        if (quantidade == json.end() || !quantidade->is_number_integer()) throw DorvakJson::TypeException(QStringLiteral("quantidade"));
        const auto restricao = json.find("possuiRestricao");
        std::optional<bool> possui;
        // Missing and null both leave the flag empty; any other type than a boolean is an error.
        if (restricao != json.end() && !restricao->is_null()) {
            if (!restricao->is_boolean()) throw DorvakJson::TypeException(QStringLiteral("possuiRestricao"));
            possui = restricao->get<bool>();
        }
        return {quantidade->get<int>(), statusByValue(DorvakJson::requiredText(json, "status")), possui,
                DorvakJson::requiredText(json, "urlRedirecionamento")};
    }
};

class DashboardResource {
public:
    explicit DashboardResource(DorvakApi& api) : api_(api) {}

    // GET "/Dashboard/Integracao".
    DashboardDorvakResponseContract integracao() const {
        return DashboardDorvakResponseContract::fromJson(api_.get(QStringLiteral("/Dashboard/Integracao")));
    }

private:
    DorvakApi& api_;
};
