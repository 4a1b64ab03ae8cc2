#include "app/shared/utils/coleta_erros_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/shared/utils/coleta_dados.h"
#include "app/shared/utils/logger.h"

namespace ColetaErrosUtil {

void validaComplemento(const QVariantMap& complemento, const QString& error, const QString& stackTrace) {
    const QString detalhes =
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(complemento)).toJson(QJsonDocument::Compact));
    Logger::saveLogFile(QStringLiteral("Sincronização Complemento: ") + error + QStringLiteral(" ") + detalhes,
                        stackTrace, true);
}

void validacaoVenda(const QVariantMap& venda, const QString& error, const QString& stackTrace) {
    const QString detalhes =
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(venda)).toJson(QJsonDocument::Compact));
    Logger::saveLogFile(QStringLiteral("Sincronização Venda: ") + error + QStringLiteral(" ") + detalhes, stackTrace,
                        true);
}

void vendaComFormasPagamentoIndevidas(const QString& error, const QString& stackTrace, const QVariantMap& venda,
                                      const QVariantMap& vendaSalva) {
    const QVariantMap detalhes{{QStringLiteral("venda"), venda}, {QStringLiteral("vendaSalva"), vendaSalva}};
    Logger::saveLogFile(QStringLiteral("Venda com formas de pagamento indevidas: ") + error + QStringLiteral(" ") +
                            QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(detalhes))
                                                  .toJson(QJsonDocument::Compact)),
                        stackTrace, true);
}

void fechamentoCaixa(const QVariantMap& caixaNovo, const QVariantMap& caixaAberto, const QString& stackTrace) {
    try {
        nlohmann::ordered_json detalhe = ColetaDados::detalhesPadrao();
        for (const QVariantMap* caixa : {&caixaNovo, &caixaAberto})
            for (auto it = caixa->cbegin(); it != caixa->cend(); ++it)
                detalhe[it.key().toStdString()] = nlohmann::ordered_json::parse(
                    QJsonDocument(QJsonArray{QJsonValue::fromVariant(it.value())}).toJson(QJsonDocument::Compact))[0];
        ColetaDados::erro(QStringLiteral("Fechamento de Caixa"), detalhe,
                          QStringLiteral("Já existe um caixa aberto para este dispositivo."), false, stackTrace);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

}  // namespace ColetaErrosUtil
