#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <optional>

#include "app/modules/administrativo/config_autoatendimento/dtos/config_autoatendimento_dto.h"
#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/app_config/dtos/app_config_dto.h"

class AppController;
class AutoUpdatePlugin;
class Injector;

// The home screen's state and its start-up sequence: every visit to the home screen (and so
// every login) reads the settings the screen shows and starts the application's background
// work: the sync, the delivery channels' order pollers, the tax-data poller, the version
// checks and the count of delivery orders waiting. Lives as long as the home screen's module,
// so the operator's choices (masked amounts, a closed notice, the contingency box) survive the
// screens opened from it.
class DashboardController : public QObject {
    Q_OBJECT
public:
    // What the sequence asks of the rest of the application, one entry per step. Those marked
    // "worker" run off the interface thread (they read the database or the network); the others
    // touch the application's state and run on the interface thread. `deInjector` binds them all
    // to the application's real collaborators; a test records them.
    struct Passos {
        // What applies a reading on the interface thread: the steps answering one read their rows
        // on a worker, so a sync holding the connection never holds up the interface.
        using Aplicar = std::function<void()>;

        std::function<double()> porcentagemArmazenamento;                          // worker
        // An operator is signed in (reads nothing).
        std::function<bool()> operadorLogado;
        // The device has no operator registered, so no login is asked for.
        std::function<bool()> semOperadores;                                       // worker
        std::function<void()> abrirLogin;
        std::function<void()> carregarDadosEmpresaSeFaltar;
        std::function<std::optional<NfeConfigDto>()> nfeConfig;                    // worker
        std::function<Aplicar()> carregarConfigMesasComandas;                      // worker
        std::function<std::optional<AppConfigDto>()> appConfig;                    // worker
        std::function<std::optional<ContaDigitalConfigDto>()> contaDigitalConfig;  // worker
        std::function<std::optional<ConfigAutoatendimentoDto>()> configAutoatendimento;  // worker
        std::function<Aplicar()> verificarServicoSincronizacao;                    // worker
        // The tax-data integration is on (false without settings); a failure switches it off.
        std::function<bool()> dorvakHabilitado;                                    // worker
        std::function<void(bool)> setDorvakHabilitado;
        // The centralised base is active and the company carries a previous CPF/CNPJ.
        std::function<bool()> cpfCnpjAlterado;
        std::function<void()> atualizaSenhaOskelCloud;                             // worker
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;              // worker
        // Chooses the marketplace's client pair by the company and starts the three order
        // pollers, each deciding by itself whether it runs on this device.
        std::function<Aplicar(const std::optional<DadosEmpresaDto>&)> iniciarPollersPedidos;  // worker
        std::function<Aplicar()> iniciarPollingDorvak;                             // worker
        std::function<bool()> needUpdate;                                          // worker
        std::function<bool()> hasToUpdate;                                         // worker
        // Counts them on a worker and calls `concluido` on the interface thread once done.
        std::function<void(std::function<void()> concluido)> atualizarQuantidadeDeliveriesAguardando;
        std::function<void()> enviarLogsApi;
        // Saves the settings row (masked amounts, hidden sync card).
        std::function<void(const AppConfigDto&)> salvarAppConfig;
        std::function<void(const NfeConfigDto&)> salvarNfeConfig;                  // worker
        // Makes the saved fiscal configuration the application's.
        std::function<void(const NfeConfigDto&)> aplicarNfeConfig;
        // Whether the maker's cloud keeps a newer copy of the company's certificate.
        std::function<bool()> temNovoCertificado;                                  // worker

        static Passos deInjector(Injector& injector, AppController& app, AutoUpdatePlugin& autoUpdate);
    };

    explicit DashboardController(Passos passos, QObject* parent = nullptr);

    // The start-up sequence. A failure of an early step (storage aside, which only logs) ends
    // it; a failure while starting the sync, the tax-data settings or the cloud account's
    // update is logged and the pollers, version checks and counts still run, the first such
    // failure passed on at the end.
    QCoro::Task<> load();

    bool loading() const { return loading_; }
    bool updateAvailable() const { return updateAvailable_; }
    bool hasToUpdate() const { return hasToUpdate_; }
    const std::optional<NfeConfigDto>& nfeConfigDto() const { return nfeConfigDto_; }
    const std::optional<ContaDigitalConfigDto>& contaDigitalConfig() const { return contaDigitalConfig_; }
    const std::optional<ConfigAutoatendimentoDto>& configAutoatendimento() const { return configAutoatendimento_; }

    // The digital account's balance card shows.
    bool exibirContaDigitalSaldoCard() const;

    // Amounts on the cards are masked; none until the first load read the settings.
    std::optional<bool> hideValoresDashboard() const { return hideValoresDashboard_; }
    // Flips the mask and keeps it in the settings when they exist.
    void setHideValoresDashboard();
    bool hideSincronizacaoDesabilitada() const { return hideSincronizacaoDesabilitada_; }
    void setHideSincronizacaoDesabilitada();

    // The used share of the device's disk, in percent, and its text ("95,00").
    double valorPorcentagemArmazenamento() const { return valorPorcentagemArmazenamento_; }
    QString porcentagemArmazenamento() const;
    // The storage notice is due (from 95 %) and was not closed.
    bool avisoVisivel() const;
    void fecharAvisoArmazenamento();
    QCoro::Task<> calculaPorcentagemArmazenamento();

    // The contingency dialog's box "Emitir em contingência offline".
    bool isContingencia() const { return isContingencia_; }
    void setIsContingencia(bool contingencia);
    // Takes the fiscal configuration read by the last load out of offline contingency and
    // makes the application emit normally at once. Throws without a configuration.
    QCoro::Task<> removerNfeConfigEmContingencia();
    // Whether the cloud keeps a newer copy of the certificate; failures pass on.
    QCoro::Task<bool> temNovoCertificadoDigitalDisponivel();

    // Writes a failure of the home screen's work, of any kind, to the daily log.
    static void registrarFalha(const std::exception_ptr& falha);

signals:
    void changed();

private:
    // Changes one flag of the settings as they are stored now and saves them.
    void gravarAppConfig(const std::function<void(AppConfigDto&)>& mudar);
    QCoro::Task<> lerConfiguracoes();
    QCoro::Task<> verificarAtualizacoes();
    // Runs `step` on a worker; its failure is rethrown here.
    static QCoro::Task<> noWorker(std::function<void()> step);
    // Reads on a worker, then applies what the reading answered here, while this lives.
    QCoro::Task<> lerEAplicar(std::function<Passos::Aplicar()> leitura);

    Passos passos_;
    bool loading_ = false;
    bool updateAvailable_ = false;
    bool hasToUpdate_ = false;
    std::optional<NfeConfigDto> nfeConfigDto_;
    bool isContingencia_ = true;
    std::optional<ContaDigitalConfigDto> contaDigitalConfig_;
    std::optional<ConfigAutoatendimentoDto> configAutoatendimento_;
    std::optional<AppConfigDto> appConfig_;
    bool hideSincronizacaoDesabilitada_ = true;
    std::optional<bool> hideValoresDashboard_;
    double valorPorcentagemArmazenamento_ = 0.0;
    bool avisoArmazenamentoVisivel_ = true;
};
