#pragma once

#include <functional>
#include <memory>

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/aplicativo_vinculado/services/contexto_vinculacao_aplicativo.h"
#include "app/shared/api/i_vinculacao_api.h"

// The links of one companion app's devices (records T over repository R, link id field
// `IdVinculacao`): the linking request to the app-linking service, and the link rows, which
// reach the centralised base through the entity's sync service.
template <typename T, typename R, QString T::*IdVinculacao>
class VinculacaoAplicativoService : public WriteThroughService<T, R> {
public:
    VinculacaoAplicativoService(std::shared_ptr<R> repository, std::shared_ptr<IRecordSincService<T>> sinc,
                                std::shared_ptr<IVinculacaoApi> vinculacao,
                                std::function<ContextoVinculacaoAplicativo()> contexto)
        : WriteThroughService<T, R>(std::move(repository), std::move(sinc)),
          vinculacao_(std::move(vinculacao)),
          contexto_(std::move(contexto)) {}

protected:
    // The app's request body, members in the order the service reads them.
    virtual nlohmann::ordered_json corpo(const QString& codigo, const ContextoVinculacaoAplicativo& contexto) const = 0;

    // Sends the linking request and answers a new, unsaved link holding the returned id;
    // nothing is stored here.
    T vincular(const QString& codigo) {
        const ContextoVinculacaoAplicativo contexto = contexto_ ? contexto_() : ContextoVinculacaoAplicativo{};
        VinculacaoAplicativo::verificar(codigo, contexto);
        // A link the centralised base cannot take would leave the device linked at the service
        // with no row here: refused before the request.
        this->exigirEnvioBaseCentralizada();
        if (!vinculacao_) throw AppException(QStringLiteral("Serviço de vinculação de aplicativos não configurado."));
        const nlohmann::ordered_json resposta = vinculacao_->post(corpo(codigo, contexto));
        T record = T::novo();
        record.*IdVinculacao = VinculacaoAplicativo::idVinculacao(resposta);
        return record;
    }

private:
    std::shared_ptr<IVinculacaoApi> vinculacao_;
    std::function<ContextoVinculacaoAplicativo()> contexto_;
};
