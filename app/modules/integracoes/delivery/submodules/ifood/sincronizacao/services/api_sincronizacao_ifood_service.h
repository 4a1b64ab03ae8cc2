#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"

// The base of every service that talks to the merchant API: the settings service, and a client
// of its own built on it.
class ApiSincronizacaoIFoodService {
public:
    explicit ApiSincronizacaoIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                          ApiIFood::Limites limites = ApiIFood::kLimites)
        : configuracao_(configuracao), api_(std::make_shared<ApiIFood>(std::move(configuracao), limites)) {}
    virtual ~ApiSincronizacaoIFoodService() = default;

    // The stored settings; ApiIFoodConfigurationException without them.
    ConfiguracaoIFoodDto getConfig() const { return api_->getAuthConfig(); }

protected:
    ConfiguracaoIFoodService& configuracao() const { return *configuracao_; }
    const ApiIFood& api() const { return *api_; }

    // A catalogue request of the stored merchant: ":merchant_id" and, where the path has it,
    // ":catalog_id" come from the settings, read anew for every request. Settings that name a
    // merchant but no catalogue (the settings page may store them) send no request: the catalogue
    // is not found, which the menu's run and clean-up answer by taking the merchant's first one.
    // A deletion answered "204 No Content" is done: the client raises on that status, which
    // polling reads as "no events", but a removal has nothing else to say.
    nlohmann::ordered_json executarNaLoja(ApiIFoodMethod method, const QString& path,
                                          QList<QPair<QString, QString>> variaveis = {},
                                          std::optional<nlohmann::ordered_json> data = std::nullopt,
                                          QList<QPair<QString, QString>> query = {}) const {
        const ConfiguracaoIFoodDto config = getConfig();
        ApiIFoodRequestOptions options;
        options.pathVariables = {{QStringLiteral(":merchant_id"), config.merchantId}};
        if (path.contains(QLatin1String(":catalog_id"))) {
            if (config.catalogId.trimmed().isEmpty()) throw ApiIFoodCatalogNotFoundException(std::nullopt);
            options.pathVariables.append({QStringLiteral(":catalog_id"), config.catalogId});
        }
        options.pathVariables.append(variaveis);
        options.data = std::move(data);
        options.queryString = std::move(query);
        try {
            return api_->execute(method, path, options);
        } catch (const ApiIFoodException& e) {
            if (method != ApiIFoodMethod::del || e.statusCode() != 204) throw;
        }
        return nullptr;
    }

    // The "id" of what a creation answered; one without it is an answer that cannot be read.
    static QString idCriado(const nlohmann::ordered_json& resposta) {
        const std::optional<QString> id = resposta.is_object() ? IFoodJson::campos.texto(resposta, "id") : std::nullopt;
        if (!id || id->trimmed().isEmpty()) IFoodJson::campos.tipoInvalido("id");
        return *id;
    }
    // The "id" of each object of a listing answer.
    static QStringList idsListados(const nlohmann::ordered_json& resposta, const char* oque) {
        if (!resposta.is_array()) IFoodJson::campos.tipoInvalido(oque);
        QStringList ids;
        for (const nlohmann::ordered_json& elemento : resposta)
            if (const std::optional<QString> id = IFoodJson::campos.texto(IFoodJson::campos.objeto(elemento, oque), "id"))
                ids << *id;
        return ids;
    }
    // Deletes each in order; one the marketplace no longer has (404) is gone already.
    static void excluirTodos(const QStringList& ids, const std::function<void(const QString&)>& excluir) {
        for (const QString& id : ids) {
            try {
                excluir(id);
            } catch (const ApiIFoodException& e) {
                if (e.statusCode() != 404) throw;
            }
        }
    }

private:
    std::shared_ptr<ConfiguracaoIFoodService> configuracao_;
    std::shared_ptr<ApiIFood> api_;
};
