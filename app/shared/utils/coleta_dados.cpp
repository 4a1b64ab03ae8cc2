#include "app/shared/utils/coleta_dados.h"

#include <QMutex>
#include <QSysInfo>
#include <QtConcurrentRun>

#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "pkg_utils/utils/worker_pool.h"

namespace {

QString coletaDadosIdentificado(const QString& valor) {
    return valor.trimmed().isEmpty() ? QStringLiteral("Não identificado") : valor;
}

// The identity of this computer that every report carries, read afresh for each.
nlohmann::ordered_json coletaDadosDispositivo() {
    DeviceInfoPluginBase& dispositivo = DeviceInfoPluginBase::instance();
    return {{"versaoProduto", dispositivo.appVersion().toStdString()},
            {"serialDispositivo", coletaDadosIdentificado(dispositivo.serial()).toStdString()},
            {"modeloDispositivo", coletaDadosIdentificado(dispositivo.manufacturer()).toStdString()},
            {"sistemaOperacional", QSysInfo::kernelType().toStdString()},
            {"versaoSistemaOperacional", QSysInfo::prettyProductName().toStdString()}};
}

// The record's own keys ("evento" onwards) go after the computer's identity, which is read on the
// worker with the request: a machine that cannot tell it loses the report, never the operation
// that raised it.
void coletaDadosEnviar(const QString& caminho, const nlohmann::ordered_json& registro) {
    const QString base = qEnvironmentVariable(ColetaDados::kBaseUrlSetting);
    // A detail that has no JSON form loses the report, never the operation that raised it.
    const auto texto = [](const nlohmann::ordered_json& json) {
        return QByteArray::fromStdString(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    };
    if (base.isEmpty()) {
        Logger::saveLogFile(QString::fromStdString(registro.value("evento", std::string())) + QStringLiteral(": ") +
                                QString::fromUtf8(texto(registro)),
                            QString(), true);
        return;
    }
    // On the global pool, so the operation that raised the report goes on at once; the answer's
    // status is not examined, only a request that got no answer is logged.
    (void)QtConcurrent::run(workerPool(), [base, caminho, registro, texto] {
        try {
            nlohmann::ordered_json corpo = coletaDadosDispositivo();
            for (const auto& [chave, valor] : registro.items()) corpo[chave] = valor;
            HttpRequest request;
            request.method = "POST";
            request.url = base + caminho;
            request.headers = {{"accept", "*"},
                               {"Chave", DeploymentSettings::requiredAscii(ColetaDados::kChaveSetting, 64)},
                               {"Content-Type", "application/json"}};
            request.body = texto(corpo);
            HttpClient::send(request);
        } catch (const std::exception& e) {
            Logger::saveLogFile(QStringLiteral("Falha ao enviar relatório de uso: ") + QString::fromUtf8(e.what()), QString(),
                                true);
        }
    });
}

QMutex& coletaDadosSessaoMutex() {
    static QMutex mutex;
    return mutex;
}

ColetaDados::Sessao& coletaDadosSessao() {
    static ColetaDados::Sessao sessao;
    return sessao;
}

ColetaDados::Sessao coletaDadosSessaoAtual() {
    const QMutexLocker lock(&coletaDadosSessaoMutex());
    return coletaDadosSessao();
}

nlohmann::ordered_json coletaDadosTextoOuNulo(const std::optional<QString>& texto) {
    return texto ? nlohmann::ordered_json(texto->toStdString()) : nlohmann::ordered_json();
}

}  // namespace

namespace ColetaDados {

void setSessao(Sessao sessao) {
    const QMutexLocker lock(&coletaDadosSessaoMutex());
    coletaDadosSessao() = std::move(sessao);
}

nlohmann::ordered_json detalhesPadrao() {
    const Sessao sessao = coletaDadosSessaoAtual();
    return {{"nome", "BELTRO"},
            {"baseCentralizadaAtivada", BaseCentralizadaState::ativada()},
            {"ambienteServidor", sessao.ambienteServidor.toStdString()},
            {"usuario", coletaDadosTextoOuNulo(sessao.usuario)},
            {"funcaoUsuario", coletaDadosTextoOuNulo(sessao.funcaoUsuario)}};
}

nlohmann::ordered_json registro(const QString& evento, const nlohmann::ordered_json& detalhe) {
    nlohmann::ordered_json campos;
    campos["evento"] = evento.toStdString();
    const std::optional<qint64> idCliente = coletaDadosSessaoAtual().idCliente;
    campos["idCliente"] = idCliente ? QString::number(*idCliente).toStdString() : std::string("0");
    campos["produto"] = "Oskel Vendas";
    campos["detalhe"] = detalhe;
    return campos;
}

void evento(const QString& evento, const nlohmann::ordered_json& detalhe) {
    coletaDadosEnviar(QStringLiteral("Main/Inserir"), registro(evento, detalhe));
}

void erro(const QString& evento, const nlohmann::ordered_json& detalhe, const QString& erro, bool notificar,
          const QString& stackTrace) {
    nlohmann::ordered_json relatorio = registro(evento, detalhe);
    relatorio["erro"] = erro.toStdString();
    relatorio["notificar"] = notificar;
    relatorio["stackTrace"] = stackTrace.isEmpty() ? std::string("null") : stackTrace.toStdString();
    coletaDadosEnviar(QStringLiteral("Main/Erro"), relatorio);
}

}  // namespace ColetaDados
