#pragma once

#include <QString>
#include <optional>

// Where the merchant API lives and which of the application's two client pairs it is called
// with. All of it is deployment settings, never built in and never logged: the API's address,
// the production and homologation pairs, and the one CNPJ (the marketplace's test company)
// that works with the homologation pair. Which pair is in use is chosen once the company data
// is read, before the pollers start; until then no pair is offered.
class ApiIFoodCredenciais {
public:
    static constexpr const char* kApiUrlSetting = "OSKEL_IFOOD_API_URL";
    static constexpr const char* kClientIdProducaoSetting = "OSKEL_IFOOD_CLIENT_ID_PRODUCAO";
    static constexpr const char* kClientSecretProducaoSetting = "OSKEL_IFOOD_CLIENT_SECRET_PRODUCAO";
    static constexpr const char* kClientIdHomologacaoSetting = "OSKEL_IFOOD_CLIENT_ID_HOMOLOGACAO";
    static constexpr const char* kClientSecretHomologacaoSetting = "OSKEL_IFOOD_CLIENT_SECRET_HOMOLOGACAO";
    static constexpr const char* kCnpjHomologacaoSetting = "OSKEL_IFOOD_CNPJ_HOMOLOGACAO";

    struct ParCliente {
        QString clientId;
        QString clientSecret;
    };

    // Chooses the pair from the company's CNPJ (masked or not): the homologation pair for the
    // test company, the production pair for every other.
    static void definirPelaEmpresa(const QString& cnpj);
    static void definir(bool producao);
    // Forgets the choice (a test starting afresh).
    static void limpar();
    // Whether the production pair is in use; none before the choice.
    static std::optional<bool> producao();

    // The pair in use. Throws ApiIFoodCredenciaisNaoCarregadasException before the choice and
    // DeploymentSettingException when the pair's settings are missing.
    static ParCliente par();
    // The API's base address, without a trailing "/". Throws DeploymentSettingException when unset.
    static QString apiUrl();
};
