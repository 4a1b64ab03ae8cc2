#include "app/app_controller.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/fiscal/services/configuracao_fiscal_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/shared/classes/configuration_manager.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/logger.h"

#include "app/shared/dtos/base_centralizada_state.h"

#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/shared/exceptions/operador_permissao_exception.h"

namespace app_controller {
AppController* current = nullptr;
}

AppController& AppController::instance() {
    if (!app_controller::current) {
        static AppController* standalone = new AppController();
        app_controller::current = standalone;
    }
    return *app_controller::current;
}

AppController::AppController(Services services)
    : services_(std::move(services)), permissoesService_(services_.permissoes) {
    app_controller::current = this;
    BaseCentralizadaState::setStore(&baseCentralizada_);
    const Services& s = services_;
    if (s.appConfig && s.nfeConfig && s.dadosEmpresa && s.baseCentralizada && s.configuracaoIFood &&
        s.configuracaoFiscal && s.configuracaoCatalogo) {
        config_ = std::make_unique<ConfigurationManager>(ConfigurationManager::Services{
            s.dadosEmpresa, s.configuracaoIFood, s.configuracaoCatalogo, s.appConfig, s.nfeConfig,
            s.configuracaoFiscal, s.baseCentralizada});
        // The centralised-base state is wanted before any screen: the writes of every
        // repository read it.
        startTask([this] {
            if (const auto record = config_->baseCentralizada()) {
                baseCentralizada_.setAtivada(record->ativada);
                baseCentralizada_.setIdDispositivo(record->idDispositivo);
            }
        });
    }
}

AppController::~AppController() {
    if (app_controller::current != this) return;
    app_controller::current = nullptr;
    BaseCentralizadaState::setStore(nullptr);
}

void AppController::startTask(std::function<void()> task) {
    QTimer::singleShot(0, this, [task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        } catch (...) {
            Logger::saveLogFile(QStringLiteral("Falha desconhecida numa tarefa de início."));
        }
    });
}

void AppController::load() {
    startTask([this] { atualizarInformacoes(); });
    startTask([this] { carregarDadosEmpresa(); });
    startTask([this] { carregarDiasEmContingencia(); });
}

void AppController::atualizarInformacoes() {
    if (!services_.appConfig) return;
    if (const auto config = services_.appConfig->get()) setCustomizacao(config->customizacaoApp);
    carregarConfigNfe();
    loadPermissoes();
}

std::optional<DadosEmpresaDto> AppController::carregarDadosEmpresa() {
    if (services_.dadosEmpresa) setDadosEmpresa(services_.dadosEmpresa->get());
    return dadosEmpresa_;
}

void AppController::carregarConfigNfe() {
    if (services_.nfeConfig) setNfeConfigDto(services_.nfeConfig->get());
}

int AppController::verificarContingencia() {
    if (!services_.nfeConfig) return -1;
    setNfeConfigDto(services_.nfeConfig->get());
    if (!modoOffline() || !nfeConfigDto_->dataHoraEntradaEmContingencia.isValid()) return -1;
    return static_cast<int>(
        nfeConfigDto_->dataHoraEntradaEmContingencia.secsTo(QDateTime::currentDateTime()) / 86400);
}

void AppController::carregarDiasEmContingencia() { diasEmContingencia_ = verificarContingencia(); }

void AppController::loadAppVersion() { versaoApp_ = QStringLiteral(OSKEL_APP_VERSION); }

void AppController::renomearBancoLocal() {
    SQFLiteHelper::closeDb();
    const QString path = SQFLiteHelper().getPath();
    if (!QFileInfo::exists(path)) return;
    QString stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    stamp.replace(QLatin1Char(':'), QLatin1Char('-'));
    QString aside = path;
    aside.chop(3);
    aside += QStringLiteral("_redefinido_") + stamp + QStringLiteral(".db");
    if (!QFile::rename(path, aside)) {
        throw AppException(QStringLiteral("Não foi possível redefinir os dados locais."));
    }
    for (const char* side : {"-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(side));
}

AppConfigDto AppController::updateConfig(const AppConfigDto& config) {
    if (!services_.appConfig) throw AppException(QStringLiteral("Configurações indisponíveis."));
    return services_.appConfig->saveOrUpdate(config);
}

void AppController::setCustomizacao(const CustomizacaoApp& customizacao) {
    if (customizacaoApp_ == customizacao) return;
    customizacaoApp_ = customizacao;
    emit customizacaoAppChanged();
}

void AppController::setDadosEmpresa(std::optional<DadosEmpresaDto> dadosEmpresa) {
    dadosEmpresa_ = std::move(dadosEmpresa);
    emit dadosEmpresaChanged();
}

std::optional<NfeConfigDto> AppController::setNfeConfigDto(std::optional<NfeConfigDto> config) {
    nfeConfigDto_ = config;
    emit nfeConfigDtoChanged();
    return config;
}

bool AppController::modoHomologacao() const {
    return nfeConfigDto_ && nfeConfigDto_->nfcHabilitada.value_or(false) &&
           nfeConfigDto_->ambiente == EnumAmbiente::homologacao;
}

bool AppController::modoOffline() const {
    return nfeConfigDto_ && nfeConfigDto_->nfcHabilitada.value_or(false) &&
           nfeConfigDto_->tipoEmissaoNfce == EnumTipoEmissaoNfce::contingencia;
}

void AppController::setIsLoading(bool loading) {
    if (isLoading_ == loading) return;
    isLoading_ = loading;
    emit isLoadingChanged(loading);
}

QDateTime AppController::notificarAlteracaoEstoque() {
    dataHoraUltimaAlteracaoEstoque_ = QDateTime::currentDateTime();
    emit dataHoraUltimaAlteracaoEstoqueChanged();
    return *dataHoraUltimaAlteracaoEstoque_;
}

void AppController::setPermissoesService(std::shared_ptr<IPermissoesService> permissoesService) {
    permissoesService_ = std::move(permissoesService);
}

void AppController::setOperador(std::optional<OperadorDto> operador) {
    operador_ = std::move(operador);
    emit operadorChanged();
}

bool AppController::operadorAdmin() const {
    return !operador_ || operador_->funcao == EnumFuncaoOperador::admin;
}

void AppController::loadPermissoes() {
    permissoes_ = permissoesService_ ? permissoesService_->get() : std::nullopt;
    emit permissoesChanged();
}

bool AppController::permitido(bool PermissoesDto::*flag) const {
    return !permissoes_ || operadorAdmin() || !((*permissoes_).*flag);
}

void AppController::verificaOperadorPodeCancelar() const {
    if (!permitido(&PermissoesDto::validarCancelamento)) throw OperadorNaoPodeCancelarException();
}

void AppController::verificaOperadorPodeCancelarItem(bool itemNaoSalvo) const {
    if (permitido(&PermissoesDto::validarCancelamento)) return;
    if (itemNaoSalvo && !permissoes_->validarCancelamentoItensNaoSalvos) return;
    throw OperadorNaoPodeCancelarItemException();
}

void AppController::verificaOperadorPodeCadastrarItemComplemento() const {
    if (!permitido(&PermissoesDto::validarCadastroItemComplemento)) {
        throw OperadorNaoPodeCadastrarItemComplementoException();
    }
}

void AppController::verificaOperadorPodeTransferirItensNoAtendimento() const {
    if (!permitido(&PermissoesDto::validarTransferenciaItensAtendimento)) {
        throw OperadorNaoPodeTransferirItensNoAtendimentoException();
    }
}

void AppController::verificaOperadorPodeVisualizarTotais() const {
    if (!permitido(&PermissoesDto::validarVisualizacaoTotaisCaixa)) {
        throw OperadorNaoPodeVisualizarTotais();
    }
}

void AppController::setAutoatendimentoAtivo(bool ativo) {
    if (autoatendimentoAtivo_ == ativo) return;
    autoatendimentoAtivo_ = ativo;
    emit autoatendimentoAtivoChanged(ativo);
}

void AppController::setRotaAtual(const QString& rota) {
    if (rotaAtual_ == rota) return;
    rotaAtual_ = rota;
    emit rotaAtualChanged(rota);
}
