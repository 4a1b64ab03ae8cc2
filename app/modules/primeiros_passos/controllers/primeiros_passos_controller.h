#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/app_config/dtos/app_config_dto.h"

class AberturaBancoDados;
class BaseCentralizadaService;
class DadosEmpresaService;
class IAppConfigService;
class INcmConfigService;
class IOperadorService;

// Loads the local state at every start and decides where the operator lands.
class LoadingDialogController;

class PrimeirosPassosController : public QObject {
    Q_OBJECT
public:
    using SerialHardware = std::function<QString()>;

    // The status says the database is being brought up to date while `aberturaBanco` does so.
    PrimeirosPassosController(std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
                              std::shared_ptr<IAppConfigService> appConfigService,
                              std::shared_ptr<BaseCentralizadaService> baseCentralizadaService,
                              std::shared_ptr<IOperadorService> operadorService,
                              std::shared_ptr<INcmConfigService> ncmConfigService,
                              std::shared_ptr<AberturaBancoDados> aberturaBanco,
                              SerialHardware serialHardware = {});
    // Waits for the approximate-tax table started by load, which reads the database.
    ~PrimeirosPassosController() override;

    inline static const QString kStatusAtualizandoBanco = QStringLiteral("Atualizando o banco de dados...");

    const QString& status() const { return status_; }
    // Runs `passo` on the event loop once the start-up's open of the database has ended, with
    // its failure (null when the file opened), while `contexto` lives.
    void aposAbrirBanco(QObject* contexto, std::function<void(std::exception_ptr falha)> passo);

    // Clean-up of old files, then the company, settings and centralised-base records; a new
    // application serial when the database came from another computer. Missing settings or
    // centralised-base records are errors. A company with a city also gets the approximate-tax
    // table of its state filled on a worker, which nobody waits for.
    bool load();
    bool possuiOperadorCadastrado() const;

    const std::optional<DadosEmpresaDto>& dadosEmpresa() const { return dadosEmpresa_; }
    const AppConfigDto& appConfig() const { return appConfig_; }
    const BaseCentralizadaDto& baseCentralizada() const { return baseCentralizada_; }
    // Resumes the initial load an earlier run left unfinished (blocking: off the interface
    // thread, under the loading dialog).
    void retomarSincronizacaoInicial(LoadingDialogController& dialog);

    // The route data of the start-up error page for a failure: "erro" (the text the page
    // shows), "erroTipo" ("db_corrompido", "db", "http" or "outro") and "stackTrace".
    static QVariantMap dadosErro(std::exception_ptr failure);

signals:
    void statusChanged(const QString& status);

private:
    void setStatus(const QString& status);

    std::shared_ptr<DadosEmpresaService> dadosEmpresaService_;
    std::shared_ptr<IAppConfigService> appConfigService_;
    std::shared_ptr<BaseCentralizadaService> baseCentralizadaService_;
    std::shared_ptr<IOperadorService> operadorService_;
    std::shared_ptr<INcmConfigService> ncmConfigService_;
    std::shared_ptr<AberturaBancoDados> aberturaBanco_;
    SerialHardware serialHardware_;
    QFuture<void> preenchimentoNcm_;
    QString status_ = QStringLiteral("Iniciando...");
    std::optional<DadosEmpresaDto> dadosEmpresa_;
    AppConfigDto appConfig_;
    BaseCentralizadaDto baseCentralizada_;
};
