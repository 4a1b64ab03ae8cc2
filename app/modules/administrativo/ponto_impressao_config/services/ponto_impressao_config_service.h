#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "app/shared/services/base_service.h"

class IPontoImpressaoConfigSincService;
class IVinculacaoApi;

class IPontoImpressaoConfigService : public BaseService<PontoImpressaoConfigDto, IPontoImpressaoConfigRepository> {
public:
    using BaseService::BaseService;

    // The points kitchen orders go to: live, printing on, in the table's order.
    virtual QList<PontoImpressaoConfigDto> getAllPontosImpressaoComImpressaoHabilitada() const {
        return repository().getAllPontosImpressaoComImpressaoHabilitada();
    }
    // A live point has printing on.
    virtual bool temPontoImpressaoConfigurado() const { return repository().temPontoImpressaoConfigurado(); }
};

// What a kitchen display link tells the app-linking service about this installation, read
// from the application's state when the link is made.
struct ContextoVinculacaoMonitorKds {
    std::optional<DadosEmpresaDto> dadosEmpresa;
    // The company's customer id with the maker; 0 when none is held.
    qint64 idCliente = 0;
    // The application's display name.
    QString nomeAplicativo;
    // The centralised base runs on a server of the shop's network, at that address.
    bool redeLocal = false;
    QString hostServidorLocal;
};

// The print points' records, and their link to a kitchen display monitor, which only a
// centralised base can serve: the monitor reads the orders from it.
class PontoImpressaoConfigService : public IPontoImpressaoConfigService {
public:
    // The sync service and the app-linking client are needed only while the centralised base
    // is active.
    PontoImpressaoConfigService(std::shared_ptr<IPontoImpressaoConfigRepository> repository,
                                std::shared_ptr<IPontoImpressaoConfigSincService> sinc,
                                std::shared_ptr<IVinculacaoApi> vinculacao,
                                std::function<ContextoVinculacaoMonitorKds()> contexto);

    // Links the point to the monitor that shows `codigo`; answers the stored point with its
    // link id, or the given one when the point was never stored.
    PontoImpressaoConfigDto vincularMonitorKDS(const QString& codigo, const PontoImpressaoConfigDto& ponto);
    // Removes the link, in the cloud first while the centralised base is active; answers the
    // stored point, none when it does not exist.
    std::optional<PontoImpressaoConfigDto> desvincularMonitorKDS(const PontoImpressaoConfigDto& ponto);

private:
    std::shared_ptr<IPontoImpressaoConfigSincService> sinc_;
    std::shared_ptr<IVinculacaoApi> vinculacao_;
    std::function<ContextoVinculacaoMonitorKds()> contexto_;
};
