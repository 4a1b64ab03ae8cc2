#include <QDebug>

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_utils.h"

namespace {

struct SqfliteColunaDispositivo {
    const char* table;
    const char* column;
};

// Every device-stamped column, in the order the centralised base expects them rewritten.
constexpr SqfliteColunaDispositivo kSqfliteColunasDispositivo[] = {
    {"venda", "id_dispositivo"},
    {"venda_forma_pagamento", "id_dispositivo"},
    {"sangria", "id_dispositivo"},
    {"suprimento", "id_dispositivo"},
    {"nota_fiscal", "id_dispositivo"},
    {"econf", "id_dispositivo"},
    {"nota_fiscal_inutilizacao", "id_dispositivo"},
    {"fechamento_caixa", "id_dispositivo"},
    {"fechamento_caixa_forma_pagamento", "id_dispositivo"},
    {"prod_ajuste_estoque", "id_dispositivo"},
    {"log_autenticacao", "id_dispositivo"},
    {"config_catalogo", "id_dispositivo_polling"},
    {"config_ifood", "id_dispositivo_polling"},
    {"config_dorvak", "id_dispositivo_polling"},
};

// Device and company settings survive when the device takes the company's data. The financial
// settings' row is replaced by the company's only when the company's base holds one.
const QStringList kSqfliteTabelasMantidas = {
    QStringLiteral("app_config"),     QStringLiteral("config_negociacao"),
    QStringLiteral("base_centralizada"), QStringLiteral("dados_empresa"),
    QStringLiteral("impressora_config"), QStringLiteral("ncm_config"),
    QStringLiteral("nfe_web_service"),   QStringLiteral("app_config_default_uf"),
    QStringLiteral("financeiro_config"),
};

}  // namespace

void SQFLiteHelper::bloquearBanco() {
    setBancoBloqueado(true);
    closeDb();
}

void SQFLiteHelper::desbloquearBanco() { setBancoBloqueado(false); }

void SQFLiteHelper::atualizarIdDispositivo(const QString& deviceId) {
    // All or nothing: a half-stamped database would send some rows under the old identity.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        for (const SqfliteColunaDispositivo& entry : kSqfliteColunasDispositivo)
            txn.execute(QStringLiteral("UPDATE %1 SET %2 = ?")
                            .arg(QLatin1String(entry.table), QLatin1String(entry.column)),
                        {deviceId});
    });
}

void SQFLiteHelper::limparTabelasDoBanco() {
    auto db = SQFLiteHelper().getDb();
    // The pragma has no effect inside a transaction, so it wraps it.
    desabilitarForeignKeys(*db);
    try {
        db->transaction([&](Transaction& txn) {
            for (const SQFliteUtils::TableRow& table :
                 SQFliteUtils::getAllTables(txn, kSqfliteTabelasMantidas)) {
                qDebug().noquote() << QStringLiteral("Deletando a tabela ") + table.name;
                txn.execute(QStringLiteral("DELETE FROM ") + SqlText::identifier(table.name) +
                            QStringLiteral(";"));
            }
        });
    } catch (...) {
        habilitarForeignKeys(*db);
        throw;
    }
    habilitarForeignKeys(*db);
}

void SQFLiteHelper::limparTabelaDeSincronizacao(DatabaseExecutor& txn) {
    qDebug().noquote() << QStringLiteral("Limpando tabela de sincronizacao");
    txn.execute(QStringLiteral("DELETE FROM sincronizacao"));
}
