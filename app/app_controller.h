#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

#include <QDateTime>
#include <exception>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/catalogo_online/services/polling_catalogo_online_service.h"
#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/app_config/dtos/app_config_dto.h"
#include "app/modules/app_config/dtos/customizacao_app.h"
#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"
#include "app/modules/integracoes/delivery/submodules/ifood/polling/services/polling_ifood_service.h"
#include "app/modules/pagamento_integrado/dtos/cliente_hub_dto.h"
#include "app/modules/release_notes/dtos/release_note.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/operadores/dtos/operador_simple.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"
#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/modules/rovix/services/polling_rovix_service.h"
#include "app/shared/guards/i_navigation_state.h"
#include "app/shared/router/i_current_route_recorder.h"
#include "pkg_certificate/src/certificate.h"

class AberturaBancoDados;
class BaseCentralizadaService;
class ConfigurationManager;
class ConfiguracaoCatalogoService;
class ConfiguracaoFiscalService;
class ConfiguracaoIFoodService;
class DadosEmpresaService;
class AppConfigService;
class IOperadorService;
class IPermissoesService;
class IVendaRepositoryLocal;
class NfeConfigService;
class PagamentoIntegradoConfigService;
class WakelockPlugin;
class IPOS;
class DeviceInfoPluginBase;
class DatabaseExecutor;

// The application-wide state, created once and kept for the life of the process: the
// centralised-base state, the logged-in operator and its permissions, the self-service kiosk
// lock and the current route. Used on the user-interface thread.
class AppController : public QObject, public INavigationState, public ICurrentRouteRecorder {
    Q_OBJECT
public:
    // The controller of the running root module; outside a running shell (tools, tests) one
    // made on first use.
    static AppController& instance();

    // What the controller reads its state from; the root bindings give every one.
    struct Services {
        std::shared_ptr<AppConfigService> appConfig;
        std::shared_ptr<NfeConfigService> nfeConfig;
        std::shared_ptr<DadosEmpresaService> dadosEmpresa;
        std::shared_ptr<BaseCentralizadaService> baseCentralizada;
        std::shared_ptr<ConfiguracaoIFoodService> configuracaoIFood;
        std::shared_ptr<ConfiguracaoFiscalService> configuracaoFiscal;
        std::shared_ptr<ConfiguracaoCatalogoService> configuracaoCatalogo;
        std::shared_ptr<IPermissoesService> permissoes;
        std::shared_ptr<IVendaRepositoryLocal> vendaRepository;
        std::shared_ptr<IOperadorService> operador;
        // The screen lock of the device settings; none means this platform's.
        std::shared_ptr<WakelockPlugin> wakelock;
        // What the platform tells of this computer and build; none means this platform's.
        std::shared_ptr<DeviceInfoPluginBase> deviceInfoPlugin;
        // This device's own card terminal; none means this platform's (there is none).
        std::function<std::shared_ptr<IPOS>()> inicializaPOS;
        // This device's identity record at the payment hub.
        std::shared_ptr<PagamentoIntegradoConfigService> pagamentoIntegradoConfig;
        // The start-up's open of the database, which the start-up tasks wait for; none means
        // the database is open already.
        std::shared_ptr<AberturaBancoDados> aberturaBanco;
    };

    // The root module builds one at its start; it becomes the current one until it goes.
    // Without services (tools, tests) the loads find nothing.
    explicit AppController(Services services = {});
    ~AppController() override;

    // Starts the start-up tasks on the event loop and returns at once; each task's failure is
    // written to the log and leaves the others running.
    void load();
    // Settings again, then the customisation, the NF-e configuration, the tables-and-tabs
    // configuration and the permissions.
    void atualizarInformacoes();
    // The company record again; the device information then carries its CPF/CNPJ.
    std::optional<DadosEmpresaDto> carregarDadosEmpresa();
    void carregarConfigNfe();
    void carregarConfigMesasComandas();
    // What the maker's services are told about this installation, gathered once per run.
    // Throws the gathering's failure ("Serial do dispositivo não gerado" without settings)
    // for the rest of the run.
    nlohmann::ordered_json deviceInfo();
    // Opens the certificate of the NF-e configuration; without one the last stays.
    void atualizarInstanciaCertificadoDigital();
    const std::optional<Certificate>& certificado() const { return certificado_; }
    // Switches the screen lock after the device settings, when they exist.
    void carregarConfigDispositivo();
    // The screen lock: the given one, else this platform's.
    WakelockPlugin& wakelock() const;
    // Obtains the device's own card terminal, at start-up; a failure leaves none and is logged.
    void configurePOS();
    // Makes, once per run and without connecting, this counter's identity at the payment hub:
    // the device's identity record (created on the first need), the company's CPF/CNPJ and
    // name, its customer number at the maker while its portal account is known, and the
    // application's version. Held already, it reads the company again for its name, and takes
    // the customer number once the account became known. Throws "CPF/CNPJ não preenchido nos
    // dados da empresa." without the company's CPF/CNPJ, and the record's validation message
    // when it cannot be created; nothing is held then.
    void carregarClienteWebsocket();
    const std::optional<ClienteHubDto>& clienteHub() const { return clienteHub_; }
    // Stores the hub connection open now ("" once it closed) in the identity held; none is
    // given back when no identity is held.
    std::optional<QString> atualizarConexaoIdCliente(const QString& conexaoId);
    // The device's card terminal; none on a computer that is not one.
    const std::shared_ptr<IPOS>& pos() const { return pos_; }
    // Drops the marketplace events older than 30 days.
    void removerEventosIFoodAntigos();
    void carregarSubdominioCatalogoOnline();
    const QString& subdominioCatalogoOnline() const { return subdominioCatalogoOnline_; }
    // The sub-domain a settings save stored.
    void setSubdominioCatalogoOnline(const QString& subdominio) { subdominioCatalogoOnline_ = subdominio; }
    // Days in offline contingency, -1 when not in it; re-reads the NF-e configuration.
    int verificarContingencia();
    // Refuses with ExpiredCertificateException a certificate of NFC-e emission that has expired
    // or expires in fewer than 30 whole days; reads the stored configuration afresh.
    void verificaValidadeCertificado() const;
    void carregarDiasEmContingencia();
    void loadAppVersion();
    // The built-in notes, kept when they are the running version's.
    void carregarNovidadesVersao();
    const std::optional<ReleaseNote>& novidadesVersao() const { return novidadesVersao_; }
    // The data reset: stops the sync, forgets the cloud state, sets the database file aside
    // under a dated name (nothing is deleted), loads the settings of the new, empty database,
    // logs the operator out and opens the first route. May be called from a worker: the
    // state changes run on the user-interface thread.
    static void renomearBancoLocal();

    // Refreshes the centralised-base state, then starts the sync (on a worker, through the
    // centralised-base service's start) when the base is active; verificacaoSincronizacaoConcluida
    // tells when that is over. A failure is logged. `lida` is the base's record already read (on
    // a worker); without it the record is read here.
    void verificarServicoSincronizacao(std::optional<BaseCentralizadaDto> lida = std::nullopt);
    // Refreshes the state and stops the sync cycle; a start still running ends stopped.
    void pararSincronizacao();
    // Forgets the cloud state of this device.
    void limparDadosCloud();
    // Throws while the cloud is read-only because the local server keeps failing.
    void verificarModoSomenteLeitura() const;
    // Hands the cloud client a copy of where this device stands (environment, local server,
    // read-only mode, device and company), as it changes.
    void publicarEstadoBaseCentralizada();
    // The usage reports' copy of the environment, the operator and the customer number.
    void publicarSessaoColeta();

    // Reports this run to the maker's usage record, on a worker; once one report succeeded
    // the later calls do nothing, and a failure is logged so the next call tries again.
    void enviarLogsApi();
    bool logApiEnviado() const { return logApiEnviado_; }

    // Environment setting with the digital-account panel's base address (ending in "/").
    static constexpr const char* kContaDigitalUrlSetting = "OSKEL_CONTA_DIGITAL_URL";
    // The digital-account panel; with `registerApp`, its registration address carrying the
    // company's data. Throws DadosEmpresaIncompletoException without the company's CPF/CNPJ.
    QString contaDigitalPainelUrl(bool registerApp = false) const;

    // Queues a menu change ("produto", "prod_grupo" or "prod_subgrupo") for the marketplace
    // while its integration is on and linked; once per entity until the poller sends it.
    // Runs inside `txn` when given.
    void gerarSincronizacaoIFood(const QString& nomeEntidade, const QString& idEntidade,
                                 DatabaseExecutor* txn = nullptr);
    // Saves the single settings row and gives the saved record back.
    AppConfigDto updateConfig(const AppConfigDto& config);
    // Applies the account-activation answer of the maker's application API: the e-mail
    // verification code to the settings, the name, e-mail and phone to the company record.
    void atualizarInformacoesDaEmpresa(const nlohmann::ordered_json& resposta);

    // The company at the maker's customer portal: its customer id, its partner's (0 when none),
    // whether it is its own partner and whether the maker accredited it for PAF-NFC-e. Empty
    // until the portal has answered.
    struct ContaPortal {
        std::optional<qint64> idCliente;
        qint64 idParceiro = 0;
        bool parceiroProprio = false;
        bool pafNfceCredenciado = false;
    };
    // A copy: the tax-data service reads it from its workers while the interface thread may
    // set it.
    ContaPortal contaPortal() const;
    void setContaPortal(ContaPortal conta);
    // Asks the maker's application API ("oskel/conta_portal") for the ids of the company held,
    // on a worker, unless they are held for its CPF/CNPJ already, it has none or an answer is
    // awaited. A failure is logged and leaves the ids as they were, so a later call asks
    // again; contaPortalCarregada tells the end either way. The ids are dropped once the
    // company held is no longer the one they were answered for, and an answer that comes
    // after such a change is dropped too, the company held then being asked for.
    void carregarContaPortal();

    const CustomizacaoApp& customizacaoApp() const { return customizacaoApp_; }
    void setCustomizacao(const CustomizacaoApp& customizacao);
    // Set by a dashboard shortcut just before it opens a report: the report then filters at
    // once with the period it was given, and clears the flag.
    bool relatorioAbertoPeloDashboard() const { return relatorioAbertoPeloDashboard_; }
    void setRelatorioAbertoPeloDashboard(bool aberto) { relatorioAbertoPeloDashboard_ = aberto; }
    const std::optional<DadosEmpresaDto>& dadosEmpresa() const { return dadosEmpresa_; }
    void setDadosEmpresa(std::optional<DadosEmpresaDto> dadosEmpresa);
    // The city of the company's address, none while the company has none.
    std::optional<CidadeDto> cidadeEmpresa() const { return dadosEmpresa_ ? dadosEmpresa_->endereco.cidade : std::nullopt; }
    const std::optional<NfeConfigDto>& nfeConfigDto() const { return nfeConfigDto_; }
    std::optional<NfeConfigDto> setNfeConfigDto(std::optional<NfeConfigDto> config);
    const std::optional<ConfigMesasComandasDto>& configMesasComandas() const { return configMesasComandas_; }
    std::optional<ConfigMesasComandasDto> setConfigMesasComandasDto(std::optional<ConfigMesasComandasDto> config);
    // NFC-e emission on, in the homologation environment / in offline contingency.
    bool modoHomologacao() const;
    bool modoOffline() const;
    // NFC-e emission on for a company whose city is in Santa Catarina, where the PAF-NFC-e
    // rules apply. Changes with nfeConfigDtoChanged and dadosEmpresaChanged.
    bool isPAFNFCe() const;
    // The company's account at the maker marks it as accredited for PAF-NFC-e: false until
    // carregarContaPortal has an answer for the company held that says so.
    bool PAFNFCeCredenciado() const { return contaPortal().pafNfceCredenciado; }
    // The tax-data service integration is on.
    bool dorvakHabilitado() const { return dorvakHabilitado_; }
    void setDorvakHabilitado(bool habilitado);
    // Delivery orders waiting for the store's confirmation, as last counted.
    int quantidadeDeliveriesAguardando() const { return quantidadeDeliveriesAguardando_; }
    // Counts them again on a worker; the count, and the badges that show it, change only when
    // it differs. A failure is logged. `concluido` runs on this thread once it is over.
    void atualizarQuantidadeDeliveriesAguardando(std::function<void()> concluido = {});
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
    SincronizacaoStore& sincInfo() { return sincInfo_; }
    // The order pollers of the delivery channels, each running on the one device its
    // channel's settings name.
    PollingCatalogoOnlineService& pollingCatalogoOnline() { return pollingCatalogoOnline_; }
    PollingIFoodService& pollingIFood() { return pollingIFood_; }
    PollingRovixService& pollingRovix() { return pollingRovix_; }
    // The application's one new-order sound alert.
    AvisoSonoroController& avisoSonoroController() { return avisoSonoroController_; }
    // The centralised-base state from the given record, else from the stored one; shown as
    // read-only while the local server keeps failing. Throws when there is no record.
    void atualizarInstanciaBaseCentralizada(std::optional<BaseCentralizadaDto> baseCentralizadaDto = std::nullopt);

    // Where loadPermissoes reads the permissions record; installed by the bindings.
    void setPermissoesService(std::shared_ptr<IPermissoesService> permissoesService);

    const std::optional<OperadorDto>& operador() const { return operador_; }
    void setOperador(std::optional<OperadorDto> operador);
    // Logs the operator out: no operator, no permissions.
    void removerSessaoUsuario();

    // Nobody logged in counts as an administrator, and as neither a manager nor an attendant.
    bool operadorAdmin() const;
    bool operadorGerente() const;
    bool operadorAtendente() const;
    // Who records name as responsible; none while nobody is logged in.
    std::optional<OperadorSimple> operadorSimple() const;
    // False while operators are registered and nobody is logged in: the login must come first.
    bool verificaOperadorLogado() const override;
    // Its two halves: someone is logged in (reads nothing), and no operator is registered (reads
    // the operators, safe on a worker).
    bool operadorLogado() const { return operador_ || !services_.operador; }
    bool semOperadoresCadastrados() const;
    // Forgets the operator and password the settings remember for the next start, and with
    // `limparOperadorLogado` the logged-in operator too. Without a settings row nothing changes.
    void limpaInformacoesOperador(bool limparOperadorLogado = false);

    const std::optional<PermissoesDto>& permissoes() const { return permissoes_; }
    // The record the permissions page just saved, so the checks that do not reload follow it.
    void setPermissoes(std::optional<PermissoesDto> permissoes);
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
    void verificaReimpressaoTicket() const;

    // Each reads the permissions record again first. The discount limit in percent: 100 for an
    // administrator or without the discount guard. The two product questions hold for
    // administrators too: the product page decides what to ask.
    double descontoMaximoPorOperadorCaixa();
    bool validarAlteracaoEstoquePrecoVendaProduto();
    bool validarExclusaoProduto();

    // True while the counter runs as a self-service kiosk: the route guard then refuses
    // every other module.
    bool autoatendimentoAtivo() const override { return autoatendimentoAtivo_; }
    void setAutoatendimentoAtivo(bool ativo);

    const QString& rotaAtual() const { return rotaAtual_; }
    void setRotaAtual(const QString& rota) override;

signals:
    // The usage report ended: sent, or failed and logged.
    void envioLogsApiConcluido(bool enviado);
    void customizacaoAppChanged();
    void dadosEmpresaChanged();
    void contaPortalChanged();
    // The ask of carregarContaPortal ended; `identificada` when the company now has a partner.
    void contaPortalCarregada(bool identificada);
    void nfeConfigDtoChanged();
    void dorvakHabilitadoChanged(bool habilitado);
    void quantidadeDeliveriesAguardandoChanged(int quantidade);
    void configMesasComandasChanged();
    void isLoadingChanged(bool loading);
    void dataHoraUltimaAlteracaoEstoqueChanged();
    void operadorChanged();
    void permissoesChanged();
    void autoatendimentoAtivoChanged(bool ativo);
    void rotaAtualChanged(const QString& rota);
    void verificacaoSincronizacaoConcluida();

private:
    // Allowed when there is no record, for an administrator, or when the flag is off.
    bool permitido(bool PermissoesDto::*flag) const;

    // Runs `task` on the event loop once the database is open, logging what it throws; not at
    // all when the open failed, which the first page shows.
    void startTask(std::function<void()> task);
    void carregarDeviceInfo();
    DeviceInfoPluginBase& deviceInfoPlugin() const;
    // The company's CPF/CNPJ in digits; empty without a company.
    QString cpfCnpjEmpresa() const;
    Services services_;
    std::unique_ptr<ConfigurationManager> config_;
    CustomizacaoApp customizacaoApp_ = CustomizacaoApp::padrao();
    std::optional<DadosEmpresaDto> dadosEmpresa_;
    mutable std::mutex contaPortalMutex_;
    ContaPortal contaPortal_;
    // The CPF/CNPJ (digits) the ids held were answered for, and whether an ask is awaited.
    QString contaPortalCpfCnpj_;
    bool carregandoContaPortal_ = false;
    std::optional<NfeConfigDto> nfeConfigDto_;
    std::optional<ConfigMesasComandasDto> configMesasComandas_;
    std::optional<nlohmann::ordered_json> deviceInfo_;
    std::exception_ptr deviceInfoFalha_;
    std::optional<Certificate> certificado_;
    QString subdominioCatalogoOnline_;
    std::optional<ReleaseNote> novidadesVersao_;
    bool logApiEnviado_ = false;
    // Counts the stops, so that a start that finishes after a later stop is undone, unless a
    // start was asked for again after that stop (the stops counted when it was).
    int geracaoSincronizacao_ = 0;
    int geracaoPedida_ = 0;
    bool iniciandoSincronizacao_ = false;
    bool enviandoLogApi_ = false;
    int diasEmContingencia_ = 0;
    bool dorvakHabilitado_ = false;
    int quantidadeDeliveriesAguardando_ = 0;
    QString versaoApp_;
    bool isLoading_ = false;
    std::optional<QDateTime> dataHoraUltimaAlteracaoEstoque_;
    BaseCentralizadaStore baseCentralizada_;
    SincronizacaoStore sincInfo_;
    PollingCatalogoOnlineService pollingCatalogoOnline_;
    PollingIFoodService pollingIFood_;
    PollingRovixService pollingRovix_;
    AvisoSonoroController avisoSonoroController_;
    std::shared_ptr<IPermissoesService> permissoesService_;
    std::optional<OperadorDto> operador_;
    std::optional<PermissoesDto> permissoes_;
    bool autoatendimentoAtivo_ = false;
    bool relatorioAbertoPeloDashboard_ = false;
    std::shared_ptr<IPOS> pos_;
    std::optional<ClienteHubDto> clienteHub_;
    QString rotaAtual_;
};
