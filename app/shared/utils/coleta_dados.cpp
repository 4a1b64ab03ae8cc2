#include "app/shared/utils/coleta_dados.h"

#include <QJsonDocument>
#include <QSysInfo>
#include <QtConcurrent>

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
QJsonObject coletaDadosDispositivo() {
    DeviceInfoPluginBase& dispositivo = DeviceInfoPluginBase::instance();
    return {{QStringLiteral("versaoProduto"), dispositivo.appVersion()},
            {QStringLiteral("serialDispositivo"), coletaDadosIdentificado(dispositivo.serial())},
            {QStringLiteral("modeloDispositivo"), coletaDadosIdentificado(dispositivo.manufacturer())},
            {QStringLiteral("sistemaOperacional"), QSysInfo::kernelType()},
            {QStringLiteral("versaoSistemaOperacional"), QSysInfo::prettyProductName()}};
}

// The report record: the device identity followed by the entity's own keys.
QJsonObject coletaDadosCorpo(const QString& evento, const QJsonObject& detalhe) {
    QJsonObject corpo = coletaDadosDispositivo();
    corpo.insert(QStringLiteral("evento"), evento);
    // The maker's customer number is not held by this build.
    corpo.insert(QStringLiteral("idCliente"), QStringLiteral("0"));
    corpo.insert(QStringLiteral("produto"), QStringLiteral("Oskel Vendas"));
    corpo.insert(QStringLiteral("detalhe"), detalhe);
    return corpo;
}

void coletaDadosEnviar(const QString& caminho, const QJsonObject& corpo) {
    const QString base = qEnvironmentVariable(ColetaDados::kBaseUrlSetting);
    const QByteArray texto = QJsonDocument(corpo).toJson(QJsonDocument::Compact);
    if (base.isEmpty()) {
        Logger::saveLogFile(corpo.value(QStringLiteral("evento")).toString() + QStringLiteral(": ") + QString::fromUtf8(texto),
                            QString(), true);
        return;
    }
    // On the global pool, so the operation that raised the report goes on at once; the answer's
    // status is not examined, only a request that got no answer is logged.
    (void)QtConcurrent::run(workerPool(), [base, caminho, texto] {
        try {
            HttpRequest request;
            request.method = "POST";
            request.url = base + caminho;
            request.headers = {{"accept", "*"},
                               {"Chave", DeploymentSettings::requiredAscii(ColetaDados::kChaveSetting, 64)},
                               {"Content-Type", "application/json"}};
            request.body = texto;
            HttpClient::send(request);
        } catch (const std::exception& e) {
            Logger::saveLogFile(QStringLiteral("Falha ao enviar relatório de uso: ") + QString::fromUtf8(e.what()), QString(),
                                true);
        }
    });
}

}  // namespace

namespace ColetaDados {

QJsonObject detalhesPadrao() {
    return {{QStringLiteral("nome"), QStringLiteral("BELTRO")},
            {QStringLiteral("baseCentralizadaAtivada"), BaseCentralizadaState::ativada()}};
}

void evento(const QString& evento, const QJsonObject& detalhe) {
    coletaDadosEnviar(QStringLiteral("Main/Inserir"), coletaDadosCorpo(evento, detalhe));
}

void erro(const QString& evento, const QJsonObject& detalhe, const QString& erro, bool notificar,
          const QString& stackTrace) {
    QJsonObject corpo = coletaDadosCorpo(evento, detalhe);
    corpo.insert(QStringLiteral("erro"), erro);
    corpo.insert(QStringLiteral("notificar"), notificar);
    corpo.insert(QStringLiteral("stackTrace"), stackTrace.isEmpty() ? QStringLiteral("null") : stackTrace);
    coletaDadosEnviar(QStringLiteral("Main/Erro"), corpo);
}

}  // namespace ColetaDados
