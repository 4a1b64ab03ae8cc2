#pragma once

#include <QList>
#include <QPair>
#include <functional>
#include <memory>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/services/i_base_centralizada_service.h"
#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"
#include "app/shared/services/base_config_service.h"

class AppConfigService;
class ConfiguracaoCatalogoService;
class DadosEmpresaService;
class DispositivoClienteService;
class FechamentoCaixaRepositoryLocal;
class ISincService;
class SincronizacaoService;

// Activating sync with the company's centralised base (the maker's cloud or the shop's
// local-network server) and keeping that registration: registers the company and this device
// or takes an existing registration over, runs the initial load (the first device sends the
// company's data, later ones replace theirs with it) under a restore point, changes the
// server environment, and starts and stops the periodic sync. The progress lives in the one
// base_centralizada row, so an interrupted load resumes: the destructive first steps are not
// repeated, and the tables already downloaded are not fetched again.
// Blocking: every operation that calls the server runs off the interface thread.
class BaseCentralizadaService : public BaseConfigService<BaseCentralizadaDto, IBaseCentralizadaRepository>,
                                public IBaseCentralizadaService {
public:
    // A device on the server: its sequential number in the company and its id.
    using Dispositivo = QPair<qint64, QString>;

    struct Dependencias {
        std::shared_ptr<AppConfigService> appConfig;
        std::shared_ptr<ConfiguracaoCatalogoService> catalogo;
        std::shared_ptr<DadosEmpresaService> dadosEmpresa;
        std::shared_ptr<DispositivoClienteService> dispositivos;
        std::shared_ptr<FechamentoCaixaRepositoryLocal> caixas;
        // The sync engine, whose walks over the entities' services (the registry's order, each
        // finished one recorded in tabelasSincronizadas, the triggers and foreign keys off while
        // a download writes) the initial loads run.
        std::function<SincronizacaoService*()> motor;
        // The synchronised entities this build cannot exchange yet. While any is left, sync is
        // not switched on: every write of theirs would then be refused, the counter's sales too.
        std::function<QStringList()> entidadesSemServico;
        // The computer's own hardware serial, which devices registered long ago carry.
        std::function<QString()> serialHardware;
        // The machine's information the server registers the device with (start_sync's
        // one-time registration).
        std::function<nlohmann::ordered_json()> deviceInfo;
        // What the application must hear of, on its own thread: a stored row, the current
        // state (read by start_sync), the sync cycle's timer and a new progress store.
        std::function<void(const BaseCentralizadaDto&)> registroAtualizado;
        std::function<BaseCentralizadaDto()> estadoAtual;
        std::function<void()> iniciarCiclo;
        std::function<void()> pararCiclo;
        std::function<void()> novoProgresso;
        // The sync queue, which the first device's upload fills with what travels through it
        // (the database's own when none is given).
        std::shared_ptr<ISincronizacaoRepositoryLocal> fila;
    };

    // The row only: every operation that needs another collaborator fails without it.
    explicit BaseCentralizadaService(std::shared_ptr<IBaseCentralizadaRepository> repository,
                                     Dependencias dependencias = {});

    std::optional<BaseCentralizadaDto> get() const override { return BaseConfigService::get(); }
    BaseCentralizadaDto saveOrUpdate(const BaseCentralizadaDto& record) override {
        return BaseConfigService::saveOrUpdate(record);
    }

    EnumAmbienteServidorCloud consultaApiAmbienteServidorCloudNoPortal(
        const std::optional<DadosEmpresaDto>& dadosEmpresa) override;

    // --- Registration.
    // Refuses switching sync on while this build lacks a synchronised entity's service.
    void exigirServicosDeSincronizacao() const;
    // Registers the company, its user and this device; the token answered is kept.
    BaseCentralizadaDto cadastrarBaseCentralizada(const nlohmann::ordered_json& deviceInfo);
    void ativarEmpresa(const QString& idEmpresa);
    // "O campo CPF/CNPJ é obrigatório para ativar a sincronização com a nuvem." when blank.
    bool empresaCadastrada(const QString& cpfCnpj) override;
    bool podeCadastrarNaRedeLocal();
    // (idEmpresa, idUsuario) as the company's token names them.
    QPair<QString, QString> buscarIdsCloud();
    bool verificarCargaInicialRealizada(const QString& idEmpresa);
    BaseCentralizadaDto buscarCadastroNoCloud(const nlohmann::ordered_json& deviceInfo) override;
    // Finds this device on the server by serial (updating it) or registers it.
    Dispositivo tratarCadastroDispositivoCloud(const nlohmann::ordered_json& deviceInfo, const QString& idEmpresa);
    std::optional<Dispositivo> carregarDadosDevicePeloSerial(const QString& serial);
    Dispositivo cadastrarDispositivo(const QString& idEmpresa, const nlohmann::ordered_json& deviceInfo);
    void atualizarDispositivo(const QString& id, const nlohmann::ordered_json& deviceInfo);

    // --- Initial load.
    void realizarSincronizacaoInicial(LoadingDialogController& dialog, const BaseCentralizadaDto& record) override;
    bool podeEnviarCargaInicial(const QString& idDispositivo);
    void enviarCargaInicial(LoadingDialogController& dialog, BaseCentralizadaDto record);
    void buscarCargaInicial(LoadingDialogController& dialog, BaseCentralizadaDto record);
    void postCargaInicialConcluir(const QString& idEmpresa);
    qint64 buscarUltimoIdSincronizado();
    void cadastrarDispositivoCliente(const BaseCentralizadaDto& record, DatabaseExecutor& txn);

    // Starts the periodic sync, registering the device once per installation first (its
    // device row, never a cash register); does nothing while a change of environment waits for
    // a new activation.
    void start_sync();
    void stop_sync();

    // --- Server environment and maintenance.
    void atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud anterior, EnumAmbienteServidorCloud novo,
                                       const QString& ipServidorLocal) override;
    void testarConexaoIpServidorLocal(const QString& ip) override;
    // Failures are reported as error events, never shown.
    void invalidarCachesEmpresa();
    void deletarBancoCliente(const QString& cpfCnpj);
    void habilitarReplicacaoBancoLocal();
    // False when the server refused.
    bool desabilitarReplicacaoBancoLocal(const QString& cpfCnpj);
    // Moves the company's password on the server from the previous CPF/CNPJ to the current one.
    void atualizaSenhaOskelCloud();

private:
    const Dependencias& dep() const { return dep_; }
    SincronizacaoService& motor() const;
    BaseCentralizadaDto registroAtual() const;
    void avisarRegistro(const BaseCentralizadaDto& record) const;
    // The local steps that end a load in one transaction: the row, the emptied queue and this
    // device's row when missing; after an upload, the records that reach the centralised base
    // through the queue rather than the load (photos, loose receivables, sales, their links,
    // exchange coupons) queued. No cash register is opened: one opens only through its opening
    // screen, with the amount the operator counts into it.
    enum class Carga { enviada, baixada };
    void concluirCargaLocal(const BaseCentralizadaDto& record, Carga carga, bool criarDispositivo);

    Dependencias dep_;
};
