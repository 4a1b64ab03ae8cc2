#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"

#include <QDebug>

#include "app/modules/administrativo/base_centralizada/factories/base_centralizada_factory.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/api/oskel_api.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/exceptions/log_text_of.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_ponto_de_restauracao.h"
#include "app/shared/utils/encrypt.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/jwt_utils.h"

namespace base_centralizada_service {
namespace {

using Json = nlohmann::ordered_json;

std::string info(const Json& deviceInfo, const char* key) {
    const auto found = deviceInfo.is_object() ? deviceInfo.find(key) : deviceInfo.end();
    return found != deviceInfo.end() && found->is_string() ? found->get<std::string>() : std::string();
}

QString texto(const Json& answer, const char* key) {
    const auto found = answer.is_object() ? answer.find(key) : answer.end();
    if (found == answer.end() || found->is_null()) return QString();
    return found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString::fromStdString(found->dump());
}

qint64 inteiro(const Json& answer, const char* key, qint64 padrao = 0) {
    const auto found = answer.is_object() ? answer.find(key) : answer.end();
    return found != answer.end() && found->is_number_integer() ? found->get<qint64>() : padrao;
}

const Json& membro(const Json& answer, const char* key) {
    static const Json vazio = Json::object();
    const auto found = answer.is_object() ? answer.find(key) : answer.end();
    return found != answer.end() ? *found : vazio;
}

QString mensagemDe(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppException& e) {
        return e.text();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

}  // namespace
}  // namespace base_centralizada_service

namespace bcs = base_centralizada_service;

BaseCentralizadaService::BaseCentralizadaService(std::shared_ptr<IBaseCentralizadaRepository> repository,
                                                 Dependencias dependencias)
    : BaseConfigService(std::move(repository)), dep_(std::move(dependencias)) {
    if (!dep_.fila) dep_.fila = std::make_shared<SincronizacaoRepositoryLocal>();
}

SincronizacaoService& BaseCentralizadaService::motor() const {
    SincronizacaoService* motor = dep_.motor ? dep_.motor() : nullptr;
    if (!motor) throw AppException(QStringLiteral("A sincronização com a nuvem não está disponível nesta versão do aplicativo."));
    return *motor;
}

BaseCentralizadaDto BaseCentralizadaService::registroAtual() const {
    std::optional<BaseCentralizadaDto> record = get();
    return record ? *record : BaseCentralizadaFactory::newDto();
}

void BaseCentralizadaService::avisarRegistro(const BaseCentralizadaDto& record) const {
    if (dep_.registroAtualizado) dep_.registroAtualizado(record);
}

EnumAmbienteServidorCloud BaseCentralizadaService::consultaApiAmbienteServidorCloudNoPortal(
    const std::optional<DadosEmpresaDto>& dadosEmpresa) {
    if (!dadosEmpresa) throw AppException(QStringLiteral("Dados empresa não cadastrado."));
    try {
        // The portal tells the environment with the company's account data; an account
        // without one is served by the cloud.
        const nlohmann::ordered_json conta = OskelApi::post(QStringLiteral("oskel/consultar"),
                                                            {{"cnpj", dadosEmpresa->cpfCnpj.toStdString()}});
        const auto ambiente = conta.find("ambiente_servidor_cloud");
        if (ambiente == conta.end() || !ambiente->is_number_integer()) return EnumAmbienteServidorCloud::nuvem;
        return EnumAmbienteServidorCloudHelper::fromValue(ambiente->get<int>()).value_or(EnumAmbienteServidorCloud::nuvem);
    } catch (const AppException& e) {
        throw AppException(QStringLiteral("Erro ao consultar o ambiente do servidor cloud: ") + e.text());
    }
}

// --- Registration.

void BaseCentralizadaService::exigirServicosDeSincronizacao() const {
    const QStringList semServico = dep_.entidadesSemServico ? dep_.entidadesSemServico() : QStringList();
    if (semServico.isEmpty()) return;
    qWarning().noquote() << "Sincronização recusada: entidades sem serviço de sincronização:" << semServico.join(u',');
    throw AppException(QStringLiteral("A sincronização com a nuvem não está disponível nesta versão do aplicativo."));
}

BaseCentralizadaDto BaseCentralizadaService::cadastrarBaseCentralizada(const nlohmann::ordered_json& deviceInfo) {
    exigirServicosDeSincronizacao();
    BaseCentralizadaDto record = registroAtual();
    const std::optional<DadosEmpresaDto> empresa = dep_.dadosEmpresa ? dep_.dadosEmpresa->get() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Dados da empresa não cadastrado."));
    if (empresa->cpfCnpj.trimmed().isEmpty())
        throw AppException(QStringLiteral("CPF/CNPJ não cadastrado nos dados da empresa."));
    const std::string senha = Encrypt::encrypt(empresa->cpfCnpj).toStdString();
    const nlohmann::ordered_json body{
        {"idEmpresa", Uuid::v1().toStdString()},
        {"nome", empresa->nome.toStdString()},
        {"cpfCnpj", empresa->cpfCnpj.toStdString()},
        {"email", empresa->email.toStdString()},
        {"dispositivoNome", empresa->nome.toStdString()},
        {"dispositivoMarca", bcs::info(deviceInfo, "manufacturer")},
        {"dispositivoModelo", bcs::info(deviceInfo, "accessFrom")},
        {"dispositivoSO", bcs::info(deviceInfo, "operationalSystemVersion")},
        {"dispositivoSerial", bcs::info(deviceInfo, "serial")},
        {"senha", senha},
        {"senhaConfirmacao", senha},
    };
    const nlohmann::ordered_json answer = BaseCentralizadaApi::post(QStringLiteral("empresas"), body);
    const auto& dispositivo = bcs::membro(answer, "dispositivo");
    record.idDispositivo = bcs::texto(dispositivo, "id");
    record.codigoDispositivo = bcs::inteiro(dispositivo, "codigo", 1);
    record.idUsuario = bcs::texto(bcs::membro(answer, "usuario"), "id");
    record.idEmpresa = bcs::texto(bcs::membro(answer, "empresa"), "id");
    record.ultimoIdSincronizado = 0;
    const QString token = bcs::texto(bcs::membro(answer, "auth"), "accessToken");
    if (!token.isEmpty()) BaseCentralizadaApi::setBearerToken(token);
    record = saveOrUpdate(record);
    avisarRegistro(record);
    ativarEmpresa(record.idEmpresa);
    return record;
}

void BaseCentralizadaService::ativarEmpresa(const QString& idEmpresa) {
    try {
        BaseCentralizadaApi::post(QStringLiteral("empresas/") + Api::pathSegment(idEmpresa) + QStringLiteral("/ativar"));
    } catch (const NoContentException&) {
    }
}

bool BaseCentralizadaService::empresaCadastrada(const QString& cpfCnpj) {
    if (cpfCnpj.trimmed().isEmpty()) {
        throw AppException(QStringLiteral("O campo CPF/CNPJ é obrigatório para ativar a sincronização com a nuvem."));
    }
    try {
        BaseCentralizadaApi::get(QStringLiteral("empresas/cpfCnpj/") + Api::pathSegment(cpfCnpj));
        return false;
    } catch (const NoContentException&) {
        return true;
    } catch (const NotFoundException&) {
        return false;
    }
}

bool BaseCentralizadaService::podeCadastrarNaRedeLocal() {
    const nlohmann::ordered_json answer = BaseCentralizadaApi::get(QStringLiteral("empresas/pode-cadastrar"));
    const auto found = answer.is_object() ? answer.find("podeCadastrar") : answer.end();
    return found == answer.end() || !found->is_boolean() || found->get<bool>();
}

QPair<QString, QString> BaseCentralizadaService::buscarIdsCloud() {
    const JwtUtils jwt(BaseCentralizadaApi::gerarToken(IBaseCentralizada::kIdDispositivoZero));
    return {bcs::texto(jwt.payload(), "nameid"), bcs::texto(jwt.payload(), "unique_name")};
}

bool BaseCentralizadaService::verificarCargaInicialRealizada(const QString& idEmpresa) {
    try {
        const nlohmann::ordered_json answer = BaseCentralizadaApi::get(QStringLiteral("empresas/") + Api::pathSegment(idEmpresa));
        const auto found = answer.is_object() ? answer.find("cargaInicial") : answer.end();
        return found != answer.end() && found->is_boolean() && found->get<bool>();
    } catch (const NotFoundException&) {
        return false;
    }
}

BaseCentralizadaDto BaseCentralizadaService::buscarCadastroNoCloud(const nlohmann::ordered_json& deviceInfo) {
    exigirServicosDeSincronizacao();
    BaseCentralizadaDto record = registroAtual();
    const auto [idEmpresa, idUsuario] = buscarIdsCloud();
    record.idEmpresa = idEmpresa;
    record.idUsuario = idUsuario;
    record.idDispositivo = IBaseCentralizada::kIdDispositivoZero;
    const Dispositivo dispositivo = tratarCadastroDispositivoCloud(deviceInfo, idEmpresa);
    record.codigoDispositivo = dispositivo.first;
    record.idDispositivo = dispositivo.second;
    record.cargaInicial = verificarCargaInicialRealizada(idEmpresa);
    record = saveOrUpdate(record);
    avisarRegistro(record);
    return record;
}

BaseCentralizadaService::Dispositivo BaseCentralizadaService::tratarCadastroDispositivoCloud(
    const nlohmann::ordered_json& deviceInfo, const QString& idEmpresa) {
    const QString serialHardware = dep_.serialHardware ? dep_.serialHardware() : QString();
    if (!serialHardware.isEmpty()) {
        if (const std::optional<Dispositivo> found = carregarDadosDevicePeloSerial(serialHardware)) {
            atualizarDispositivo(found->second, deviceInfo);
            return *found;
        }
    }
    const QString serial = QString::fromStdString(bcs::info(deviceInfo, "serial"));
    if (!serial.isEmpty() && serial != serialHardware) {
        if (const std::optional<Dispositivo> found = carregarDadosDevicePeloSerial(serial)) return *found;
    }
    return cadastrarDispositivo(idEmpresa, deviceInfo);
}

std::optional<BaseCentralizadaService::Dispositivo> BaseCentralizadaService::carregarDadosDevicePeloSerial(
    const QString& serial) {
    try {
        const nlohmann::ordered_json answer =
            BaseCentralizadaApi::get(QStringLiteral("dispositivos/serial/") + Api::pathSegment(serial));
        if (bcs::texto(answer, "id").isEmpty()) return std::nullopt;
        return Dispositivo{bcs::inteiro(answer, "codigo", 1), bcs::texto(answer, "id")};
    } catch (const NoContentException&) {
        return std::nullopt;
    }
}

BaseCentralizadaService::Dispositivo BaseCentralizadaService::cadastrarDispositivo(
    const QString& idEmpresa, const nlohmann::ordered_json& deviceInfo) {
    const nlohmann::ordered_json body{
        {"nome", bcs::info(deviceInfo, "accessFrom")},   {"marca", bcs::info(deviceInfo, "manufacturer")},
        {"modelo", bcs::info(deviceInfo, "accessFrom")}, {"so", bcs::info(deviceInfo, "operationalSystem")},
        {"serial", bcs::info(deviceInfo, "serial")},     {"idEmpresa", idEmpresa.toStdString()},
    };
    const nlohmann::ordered_json answer = BaseCentralizadaApi::post(QStringLiteral("dispositivos"), body);
    const QString id = bcs::texto(answer, "id");
    if (id.isEmpty()) throw ApiException(QStringLiteral("A nuvem não devolveu o cadastro do dispositivo."));
    return {bcs::inteiro(answer, "codigo", 1), id};
}

void BaseCentralizadaService::atualizarDispositivo(const QString& id, const nlohmann::ordered_json& deviceInfo) {
    const nlohmann::ordered_json body{
        {"id", id.toStdString()},
        {"nome", bcs::info(deviceInfo, "accessFrom")},   {"marca", bcs::info(deviceInfo, "manufacturer")},
        {"modelo", bcs::info(deviceInfo, "accessFrom")}, {"so", bcs::info(deviceInfo, "operationalSystem")},
        {"serial", bcs::info(deviceInfo, "serial")},     {"Ativo", true},
    };
    try {
        BaseCentralizadaApi::put(QStringLiteral("dispositivos"), body);
    } catch (const NoContentException&) {
    }
}

// --- Initial load.

void BaseCentralizadaService::realizarSincronizacaoInicial(LoadingDialogController& dialog,
                                                           const BaseCentralizadaDto& original) {
    exigirServicosDeSincronizacao();
    BaseCentralizadaDto record = original;
    dialog.setMessage(QStringLiteral("Verificando estado da carga inicial..."));
    if (record.cargaInicial) {
        try {
            dialog.setMessage(QStringLiteral("Buscando a carga inicial..."));
            SQFlitePontoDeRestauracao::criar();
            buscarCargaInicial(dialog, record);
            SQFlitePontoDeRestauracao::renomearComTimestamp();
        } catch (const LoadingDialogCancelException& e) {
            SQFlitePontoDeRestauracao::restaurar();
            BaseCentralizadaDto desativado = registroAtual();
            desativado.setAtributosSincronizacaoDesativada();
            avisarRegistro(saveOrUpdate(desativado));
            throw LoadingDialogCancelException(
                QStringLiteral("Você escolheu cancelar a sincronização com a nuvem, seu banco foi restaurado ao "
                               "estado anterior.\nErro: ") +
                e.text());
        } catch (const AplicativoDesatualizadoParaSincronizar&) {
            throw;
        } catch (...) {
            const std::exception_ptr falha = std::current_exception();
            const QString mensagem = QStringLiteral("Houve um erro durante a sincronização.\nErro: ") + bcs::mensagemDe(falha);
            // A resumed load that stopped before the download itself (no restore point made, say)
            // never put back the trigger set a killed one left out: the sales made until the next
            // attempt would not be queued for the cloud.
            if (record.sincronizando) {
                try {
                    SQFLiteHelper::recriarTriggers();
                } catch (...) {
                    Logger::saveLogFile(QStringLiteral("Carga inicial: ao recriar as triggers após uma falha:\n") +
                                        logTextOf(std::current_exception()));
                }
            }
            // The screens that show this keep only its text: the failure's developer text is
            // logged here or nowhere.
            Logger::saveLogFile(mensagem + QStringLiteral("\n") + logTextOf(falha));
            throw AppException(mensagem);
        }
        return;
    }
    if (!podeEnviarCargaInicial(record.idDispositivo)) {
        throw AppException(QStringLiteral(
            "Outro dispositivo já iniciou o processo de envio da carga inicial nesta empresa, é necessário que ele "
            "termine o envio dos dados para que outros dispositivos possam iniciar a sincronização."));
    }
    // A resumed upload keeps what the first attempt already left on the server.
    if (!record.sincronizando) motor().limparTodasTabelasApi();
    try {
        SQFlitePontoDeRestauracao::criar();
        dialog.setMessage(QStringLiteral("Realizando carga inicial..."));
        SQFLiteHelper::atualizarIdDispositivo(record.idDispositivo);
        enviarCargaInicial(dialog, record);
        if (record.ambienteServidorCloud == EnumAmbienteServidorCloud::redeLocalComReplicacao)
            habilitarReplicacaoBancoLocal();
        SQFlitePontoDeRestauracao::renomearComTimestamp();
    } catch (const LoadingDialogCancelException& e) {
        SQFlitePontoDeRestauracao::renomearComTimestamp();
        BaseCentralizadaDto desativado = registroAtual();
        desativado.setAtributosSincronizacaoDesativada();
        avisarRegistro(saveOrUpdate(desativado));
        throw LoadingDialogCancelException(QStringLiteral("Você escolheu cancelar a sincronização com a nuvem.\nErro: ") +
                                           e.text());
    }
}

bool BaseCentralizadaService::podeEnviarCargaInicial(const QString& idDispositivo) {
    try {
        BaseCentralizadaApi::get(QStringLiteral("empresas/dispositivo-inicial/") + Api::pathSegment(idDispositivo));
        return false;
    } catch (const NoContentException&) {
        return true;
    } catch (const NotFoundException&) {
        return false;
    }
}

void BaseCentralizadaService::enviarCargaInicial(LoadingDialogController& dialog, BaseCentralizadaDto record) {
    // Marked on the row too, so a load interrupted from here on resumes instead of emptying
    // the server's tables again.
    record.sincronizando = true;
    record = saveOrUpdate(record);
    avisarRegistro(record);
    if (dep_.dispositivos) dep_.dispositivos->limparTabela();
    if (dep_.caixas) dep_.caixas->verificarCaixasAbertos(record.idDispositivo);
    motor().enviarCargaInicial(dialog, record);
    const qint64 ultimoId = buscarUltimoIdSincronizado();
    record.ativada = true;
    record.mensagemErro.clear();
    record.tabelasSincronizadas.clear();
    record.ultimoIdSincronizado = ultimoId;
    record.cargaInicial = true;
    record.sincronizando = false;
    record.dataUltimaSincronizacao = record.dataUltimaVerificacao = BaseDtoTime::now();
    // The server hears that the load is finished before the local transaction opens, so no
    // writer waits on the database during the call; should the local step then fail, the
    // next activation finds the load on the server and downloads it back, the rows this
    // device sent included.
    postCargaInicialConcluir(record.idEmpresa);
    concluirCargaLocal(record, Carga::enviada, true);
    start_sync();
}

void BaseCentralizadaService::buscarCargaInicial(LoadingDialogController& dialog, BaseCentralizadaDto record) {
    if (dep_.novoProgresso) dep_.novoProgresso();
    stop_sync();
    if (!record.sincronizando) {
        record.ultimoIdSincronizado = buscarUltimoIdSincronizado();
        // The old tables go before the row says the load began: a resumed load does not empty
        // them again, so a process killed in between must find the load not begun, never begun
        // over the old data.
        SQFLiteHelper::limparTabelasDoBanco();
        record.sincronizando = true;
        record.tabelasSincronizadas.clear();
        record = saveOrUpdate(record);
        avisarRegistro(record);
    }
    // Each entity's pages are written as they arrive and its name is recorded once it is whole,
    // so a load killed half-way keeps every finished entity and redoes only the one it was in,
    // from its first page.
    motor().buscarCargaInicial(dialog, record);
    record.tabelasSincronizadas.clear();
    record.mensagemErro.clear();
    record.ativada = true;
    record.sincronizando = false;
    record.dataUltimaSincronizacao = record.dataUltimaVerificacao = BaseDtoTime::now();
    record.cargaInicial = true;
    const bool semDispositivo = !dep_.dispositivos || !dep_.dispositivos->getByIdDispositivo(record.idDispositivo);
    concluirCargaLocal(record, Carga::baixada, semDispositivo);
    start_sync();
}

void BaseCentralizadaService::concluirCargaLocal(const BaseCentralizadaDto& original, Carga carga, bool criarDispositivo) {
    BaseCentralizadaDto record = original;
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        record = saveOrUpdateInTransaction(record, txn);
        SQFLiteHelper::limparTabelaDeSincronizacao(txn);
        if (criarDispositivo) cadastrarDispositivoCliente(record, txn);
        if (carga == Carga::enviada) {
            const ISincronizacaoRepositoryLocal& fila = *dep_.fila;
            fila.criarSincronizacaoInicialFotos(txn);
            fila.criarSincronizacaoInicialContasReceberAvulsas(txn);
            fila.criarSincronizacaoInicialVendas(txn);
            fila.criarSincronizacaoInicialVinculoVendasNotasFiscais(txn);
            fila.criarSincronizacaoInicialCupons(txn);
            fila.criarSincronizacaoInicialVinculoDevolucaoCupons(txn);
            fila.criarSincronizacaoInicialVinculoDevolucoesNotasFiscais(txn);
        }
    });
    avisarRegistro(record);
}

void BaseCentralizadaService::postCargaInicialConcluir(const QString& idEmpresa) {
    try {
        BaseCentralizadaApi::post(QStringLiteral("empresas/carga-inicial/") + Api::pathSegment(idEmpresa) +
                                  QStringLiteral("/concluir"));
    } catch (const NoContentException&) {
    }
}

qint64 BaseCentralizadaService::buscarUltimoIdSincronizado() {
    try {
        return bcs::inteiro(BaseCentralizadaApi::get(QStringLiteral("sincronizacoes/ultimo")), "id", 0);
    } catch (const NoContentException&) {
        return 0;
    }
}

void BaseCentralizadaService::cadastrarDispositivoCliente(const BaseCentralizadaDto& record, DatabaseExecutor& txn) {
    if (!dep_.dispositivos) throw AppException(QStringLiteral("Dispositivos da empresa indisponíveis."));
    DispositivoClienteDto dispositivo(record.idDispositivo,
                                      QStringLiteral("Dispositivo ") +
                                          QStringLiteral("%1").arg(record.codigoDispositivo, 2, 10, QLatin1Char('0')));
    dispositivo.base = BaseDtoFields();
    dispositivo.codigoDispositivo = record.codigoDispositivo;
    dep_.dispositivos->saveOrUpdateInTransaction(dispositivo, txn);
}

void BaseCentralizadaService::start_sync() {
    if (dep_.estadoAtual && dep_.estadoAtual().ambienteAlteradoRequerReativacao) return;
    if (!dep_.appConfig) throw AppException(QStringLiteral("AppConfig não cadastrado."));
    std::optional<AppConfigDto> config = dep_.appConfig->get();
    if (!config) throw AppException(QStringLiteral("AppConfig não cadastrado."));
    if (!config->migracaoSerialRealizada) {
        BaseCentralizadaDto record = registroAtual();
        if (record.idEmpresa.isEmpty()) throw AppException(QStringLiteral("Empresa da sincronização não encontrada."));
        const nlohmann::ordered_json deviceInfo = dep_.deviceInfo ? dep_.deviceInfo() : nlohmann::ordered_json::object();
        const Dispositivo dispositivo = tratarCadastroDispositivoCloud(deviceInfo, record.idEmpresa);
        record.codigoDispositivo = dispositivo.first;
        record.idDispositivo = dispositivo.second;
        const bool semDispositivo = !dep_.dispositivos || !dep_.dispositivos->getByIdDispositivo(record.idDispositivo);
        config->migracaoSerialRealizada = true;
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            record = saveOrUpdateInTransaction(record, txn);
            dep_.appConfig->saveOrUpdateInTransaction(*config, txn);
            if (semDispositivo) cadastrarDispositivoCliente(record, txn);
        });
        avisarRegistro(record);
    }
    if (dep_.iniciarCiclo) dep_.iniciarCiclo();
}

void BaseCentralizadaService::stop_sync() {
    if (dep_.pararCiclo) dep_.pararCiclo();
}
