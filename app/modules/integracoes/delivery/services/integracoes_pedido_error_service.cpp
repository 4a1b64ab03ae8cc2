#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"

#include <QStringList>

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"

int IntegracoesPedidoErrorService::getQtdPedidosComErro(const QList<EnumIntegrador>& integradores) const {
    QString sql = QStringLiteral("SELECT COUNT(*) AS qtd FROM integracoes_pedido_error WHERE data_hora_deletado IS NULL");
    QVariantList argumentos;
    if (!integradores.isEmpty()) {
        QStringList marcas;
        for (EnumIntegrador integrador : integradores) {
            marcas << QStringLiteral("?");
            argumentos << static_cast<int>(integrador);
        }
        sql += QStringLiteral(" AND integrador IN (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    const QList<SqlRow> rows = SQFLiteHelper().getDb()->rawQuery(sql, argumentos);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("qtd")).toInt();
}
