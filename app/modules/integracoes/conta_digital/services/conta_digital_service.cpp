#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"

#include "app/modules/integracoes/conta_digital/api/conta_digital_api.h"

void ContaDigitalService::cancelarCobrancas(const QList<qint64>& numeros, const QString& token) const {
    for (const qint64 numero : numeros) ContaDigitalApi::remove(QStringLiteral("/faturas/") + QString::number(numero), token);
}
