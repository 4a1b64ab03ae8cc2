#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "app/shared/services/base_service.h"

class IPontoImpressaoConfigSincService;
class IVinculacaoApi;
class ProdutoService;
class ProdutoDto;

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
                                std::function<ContextoVinculacaoMonitorKds()> contexto,
                                std::shared_ptr<ProdutoService> produtos = nullptr);

    // The live products printed on the point.
    QList<ProdutoDto> getProdutosByIdPontoImpressao(const QString& id) const;
    // The live products printed on some other point (any point, for a point not stored yet).
    QList<ProdutoDto> produtosConfiguradosEmOutroPontoImpressao(const QString& id) const;
    // Stores each product's new point (or none): one partial update through the centralised
    // base while it is active, else the binding column of each in one local transaction.
    // Nothing to do for none.
    void saveOrUpdateProdutosModificados(const QList<ProdutoDto>& produtos);

    // Links the point to the monitor that shows `codigo`; answers the stored point with its
    // link id, or the given one when the point was never stored.
    PontoImpressaoConfigDto vincularMonitorKDS(const QString& codigo, const PontoImpressaoConfigDto& ponto);
    // Removes the link, in the cloud first while the centralised base is active; answers the
    // stored point, none when it does not exist.
    std::optional<PontoImpressaoConfigDto> desvincularMonitorKDS(const PontoImpressaoConfigDto& ponto);

protected:
    // While the centralised base is active the point goes to the cloud first; without the
    // print points' sync service the save is refused.
    std::optional<PontoImpressaoConfigDto> onPostBaseCentralizada(const PontoImpressaoConfigDto& ponto) override;
    std::optional<PontoImpressaoConfigDto> onPutBaseCentralizada(const PontoImpressaoConfigDto& ponto, DatabaseExecutor* txn) override;
    std::optional<PontoImpressaoConfigDto> onDeleteBaseCentralizada(const PontoImpressaoConfigDto& ponto) override;

private:
    std::shared_ptr<IPontoImpressaoConfigSincService> sinc_;
    std::shared_ptr<IVinculacaoApi> vinculacao_;
    std::function<ContextoVinculacaoMonitorKds()> contexto_;
    std::shared_ptr<ProdutoService> produtos_;
};
