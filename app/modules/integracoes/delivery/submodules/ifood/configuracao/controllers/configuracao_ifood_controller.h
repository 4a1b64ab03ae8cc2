#pragma once

#include <QCoroTask>
#include <QList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/catalog_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/stores/configuracao_ifood_store.h"
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/stores/ifood_merchant_data_store.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/dtos/sincronizacao_ifood_context.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class ISincronizacaoIFoodService;

// "iFood": the marketplace settings being edited, the shop's merchant as the marketplace shows
// it and, with the centralised base active, the company's devices. The blocking operations
// (load, saves, the marketplace's reads) run on a worker; the state they change is written on
// the controller's own thread, which `changed` tells.

class ConfiguracaoIFoodController : public IFormController {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<ConfiguracaoIFoodService> configuracao;
        std::shared_ptr<IMerchantIFoodService> merchant;
        std::shared_ptr<ICatalogIFoodService> catalogos;
        std::shared_ptr<ISincronizacaoIFoodService> sincronizacao;
        std::function<bool()> baseCentralizadaAtiva;
        std::function<QString()> idDispositivo;
        std::function<QList<DispositivoClienteDto>()> dispositivos;
        // This device's marketplace order poller, asked on the controller's thread.
        std::function<bool()> pollingRodando;
        std::function<void()> iniciarPolling;
        std::function<void()> pararPolling;
        // Silences the marketplace's new-order alert once the integration is off.
        std::function<void()> pararAvisoSonoro;
    };
    // Asks the operator which of the account's merchants this shop is (none: closed unanswered).
    using EscolhaRestaurante = std::function<QCoro::Task<std::optional<QString>>(QList<MerchantIFood>)>;

    explicit ConfiguracaoIFoodController(Servicos servicos);

    // None until a load read the settings (or found none to read).
    ConfiguracaoIFoodStore* configuracao() const { return configuracao_.get(); }
    const std::shared_ptr<IFoodMerchantDataStore>& restauranteInfo() const { return restauranteInfo_; }
    bool carregandoInformacoesRestaurante() const { return carregandoInformacoesRestaurante_; }
    bool erroAoCarregarInformacoesRestaurante() const { return erroAoCarregarInformacoesRestaurante_; }
    // The failure was a refused token renewal: the application must be activated again.
    bool erroAoReconectarApi() const { return erroAoReconectarApi_; }
    bool baseCentralizadaAtiva() const { return baseCentralizadaAtiva_; }
    const QList<DispositivoClienteDto>& dispositivos() const { return dispositivos_; }
    bool configurado() const { return configuracao_ && configuracao_->configurado(); }

    void setEscolhaRestaurante(EscolhaRestaurante escolha) { escolhaRestaurante_ = std::move(escolha); }

    // Blocking. Fails with "As credenciais do iFood não puderam ser carregadas. Por favor!
    // Reinicie o seu aplicativo." before the company data chose the client pair.
    void load() override;
    // Blocking: the settings as they stand, then a store of what was stored. The token pair is
    // the stored one unless the activation on this screen replaced it.
    void save() override;
    // Blocking: the whole save of the screen, each step told through `mensagem`. Switched on
    // for the first time it also picks the merchant (asking when there are several) and its
    // catalogue, and saves again; then this device's poller starts when it is the one that
    // polls, or stops. Without a token and switched off nothing is saved.
    void salvar(const std::function<void(const QString&)>& mensagem);
    // Blocking: the merchant's details and status; a marketplace failure is kept in the error
    // flags instead of thrown. None clears them without asking.
    void carregarInfoRestaurante(const std::optional<QString>& merchantId);
    // The integration switched off (nothing saved yet).
    void desligar();
    // The activation's pair, switching the integration on; nothing without settings.
    void ativar(const QString& accessToken, const QString& refreshToken);
    void setIdDispositivoPolling(const QString& id);

    // What this screen's menu runs share with the runner: their failed entities and the
    // operator's stop.
    SincronizacaoIFoodContext& sincronizacaoIFoodContext() const { return *sincronizacaoIFoodContext_; }
    // One menu run over this screen's context, on a worker; its failure is rethrown here.
    QCoro::Task<> sincronizar();
    // Blocking: the menu removed from the marketplace, every group and product queued again.
    void limparBaseApi();
    bool setCancel(bool cancelado);

    // Of two or more catalogues the delivery one ("DEFAULT"), else the one in the shop
    // ("INDOOR"). Fails with "Nenhum catálogo do iFood foi encontrado." or "Nenhum catálogo
    // foi selecionado.".
    static QString escolherCatalogo(const QList<CatalogIFood>& catalogos);

    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    void afterSave() override;

signals:
    void changed();

private:
    // Runs `work` on the controller's thread, then tells the screen.
    void naTela(const std::function<void()>& work);
    QString escolherRestaurante();

    Servicos s_;
    EscolhaRestaurante escolhaRestaurante_;
    std::shared_ptr<ConfiguracaoIFoodStore> configuracao_;
    std::shared_ptr<IFoodMerchantDataStore> restauranteInfo_;
    bool carregandoInformacoesRestaurante_ = false;
    bool erroAoCarregarInformacoesRestaurante_ = false;
    bool erroAoReconectarApi_ = false;
    bool baseCentralizadaAtiva_ = false;
    QList<DispositivoClienteDto> dispositivos_;
    // The pair as the last load or save found it.
    std::optional<std::pair<QString, QString>> tokensLidos_;
    // Shared with the run's worker, which may outlive the screen.
    std::shared_ptr<SincronizacaoIFoodContext> sincronizacaoIFoodContext_ = std::make_shared<SincronizacaoIFoodContext>();
};
