#include "app/shared/utils/coleta_erros_util.h"

#include <QJsonDocument>
#include <QJsonObject>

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

void caixaAbertoComOutroCaixaAberto(const QVariantMap& caixaNovo, const QVariantMap& caixaAberto) {
    const QJsonObject detalhes{{QStringLiteral("caixaNovo"), QJsonObject::fromVariantMap(caixaNovo)},
                               {QStringLiteral("caixaAberto"), QJsonObject::fromVariantMap(caixaAberto)}};
    Logger::saveLogFile(QStringLiteral("Caixa aberto com outro caixa aberto: ") +
                            QString::fromUtf8(QJsonDocument(detalhes).toJson(QJsonDocument::Compact)),
                        QString(), true);
}

}  // namespace ColetaErrosUtil
