#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include <QDateTime>
#include <functional>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/app_config/dtos/app_config_dto.h"
#include "app/modules/app_config/dtos/customizacao_app.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"

class BaseCentralizadaService;
class ConfigurationManager;
class ConfiguracaoCatalogoService;
class ConfiguracaoFiscalService;
class ConfiguracaoIFoodService;
class DadosEmpresaService;
class IAppConfigService;
class IPermissoesService;
class NfeConfigService;

// The application-wide state, created once and kept for the life of the process: the
// centralised-base state, the logged-in operator and its permissions, the self-service kiosk
// lock and the current route. Used on the user-interface thread.
class AppController : public QObject {
    Q_OBJECT
public:
    // The controller of the running root module; outside a running shell (tools, tests) one
    // made on first use.
    static AppController& instance();

    // What the controller reads its state from; the root bindings give every one.
    struct Services {
        std::shared_ptr<IAppConfigService> appConfig;
        std::shared_ptr<NfeConfigService> nfeConfig;
        std::shared_ptr<DadosEmpresaService> dadosEmpresa;
        std::shared_ptr<BaseCentralizadaService> baseCentralizada;
        std::shared_ptr<ConfiguracaoIFoodService> configuracaoIFood;
        std::shared_ptr<ConfiguracaoFiscalService> configuracaoFiscal;
        std::shared_ptr<ConfiguracaoCatalogoService> configuracaoCatalogo;
        std::shared_ptr<IPermissoesService> permissoes;
    };

    // The root module builds one at its start; it becomes the current one until it goes.
    // Without services (tools, tests) the loads find nothing.
    explicit AppController(Services services = {});
    ~AppController() override;

    // Starts the start-up tasks on the event loop and returns at once; each task's failure is
    // written to the log and leaves the others running.
    void load();
    // Settings again, then the customisation, the NF-e configuration and the permissions.
    void atualizarInformacoes();
    std::optional<DadosEmpresaDto> carregarDadosEmpresa();
    void carregarConfigNfe();
    // Days in offline contingency, -1 when not in it; re-reads the NF-e configuration.
    int verificarContingencia();
    void carregarDiasEmContingencia();
    void loadAppVersion();
    // Sets the local database aside under a dated name (nothing is deleted), so the next
    // start begins on a new, empty one. Touches no widget; may run on a worker.
    static void renomearBancoLocal();
    // Saves the single settings row and gives the saved record back.
    AppConfigDto updateConfig(const AppConfigDto& config);

    const CustomizacaoApp& customizacaoApp() const { return customizacaoApp_; }
    void setCustomizacao(const CustomizacaoApp& customizacao);
    const std::optional<DadosEmpresaDto>& dadosEmpresa() const { return dadosEmpresa_; }
    void setDadosEmpresa(std::optional<DadosEmpresaDto> dadosEmpresa);
    const std::optional<NfeConfigDto>& nfeConfigDto() const { return nfeConfigDto_; }
    std::optional<NfeConfigDto> setNfeConfigDto(std::optional<NfeConfigDto> config);
    // NFC-e emission on, in the homologation environment / in offline contingency.
    bool modoHomologacao() const;
    bool modoOffline() const;
    int diasEmContingencia() const { return diasEmContingencia_; }
    const QString& versaoApp() const { return versaoApp_; }
    bool isLoading() const { return isLoading_; }
    void setIsLoading(bool loading);
    const std::optional<QDateTime>& dataHoraUltimaAlteracaoEstoque() const {
        return dataHoraUltimaAlteracaoEstoque_;
    }
    QDateTime notificarAlteracaoEstoque();
    // The single-row settings records read afresh; null without services.
    const ConfigurationManager* config() const { return config_.get(); }

    BaseCentralizadaStore& baseCentralizada() { return baseCentralizada_; }

    // Where loadPermissoes reads the permissions record; installed by the bindings.
    void setPermissoesService(std::shared_ptr<IPermissoesService> permissoesService);

    const std::optional<OperadorDto>& operador() const { return operador_; }
    void setOperador(std::optional<OperadorDto> operador);

    // Nobody logged in counts as an administrator.
    bool operadorAdmin() const;

    const std::optional<PermissoesDto>& permissoes() const { return permissoes_; }
    // Reads the permissions record again (none when the table is empty), so a change made on
    // another device counts at the next check. Without a service there is no record.
    void loadPermissoes();

    // Each returns when the operation is allowed by the record last loaded, and otherwise
    // throws the matching operator-permission exception.
    void verificaOperadorPodeCancelar() const;
    void verificaOperadorPodeCancelarItem(bool itemNaoSalvo) const;
    void verificaOperadorPodeCadastrarItemComplemento() const;
    void verificaOperadorPodeTransferirItensNoAtendimento() const;
    void verificaOperadorPodeVisualizarTotais() const;

    // True while the counter runs as a self-service kiosk: the route guard then refuses
    // every other module.
    bool autoatendimentoAtivo() const { return autoatendimentoAtivo_; }
    void setAutoatendimentoAtivo(bool ativo);

    const QString& rotaAtual() const { return rotaAtual_; }
    void setRotaAtual(const QString& rota);

signals:
    void customizacaoAppChanged();
    void dadosEmpresaChanged();
    void nfeConfigDtoChanged();
    void isLoadingChanged(bool loading);
    void dataHoraUltimaAlteracaoEstoqueChanged();
    void operadorChanged();
    void permissoesChanged();
    void autoatendimentoAtivoChanged(bool ativo);
    void rotaAtualChanged(const QString& rota);

private:
    // Allowed when there is no record, for an administrator, or when the flag is off.
    bool permitido(bool PermissoesDto::*flag) const;

    // Runs `task` on the event loop, logging what it throws.
    void startTask(std::function<void()> task);

    Services services_;
    std::unique_ptr<ConfigurationManager> config_;
    CustomizacaoApp customizacaoApp_ = CustomizacaoApp::padrao();
    std::optional<DadosEmpresaDto> dadosEmpresa_;
    std::optional<NfeConfigDto> nfeConfigDto_;
    int diasEmContingencia_ = 0;
    QString versaoApp_;
    bool isLoading_ = false;
    std::optional<QDateTime> dataHoraUltimaAlteracaoEstoque_;
    BaseCentralizadaStore baseCentralizada_;
    std::shared_ptr<IPermissoesService> permissoesService_;
    std::optional<OperadorDto> operador_;
    std::optional<PermissoesDto> permissoes_;
    bool autoatendimentoAtivo_ = false;
    QString rotaAtual_;
};
