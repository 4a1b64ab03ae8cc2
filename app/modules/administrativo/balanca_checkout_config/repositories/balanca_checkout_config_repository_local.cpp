#include "app/modules/administrativo/balanca_checkout_config/repositories/balanca_checkout_config_repository_local.h"

#include "app/shared/repositories/column_values.h"

void BalancaCheckoutConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE balanca_checkout_config (\n"
        "  id_balanca_checkout_config TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  habilitada INTEGER NOT NULL DEFAULT 0,\n"
        "  modelo_balanca INTEGER,\n"
        "  porta TEXT,\n"
        "  baud_rate INTEGER,\n"
        "  bits INTEGER,\n"
        "  parity INTEGER,\n"
        "  stop_bits INTEGER,\n"
        "  sleep INTEGER,\n"
        "  tempo_limite INTEGER\n"
        ")"));
}

ColumnMap BalancaCheckoutConfigRepositoryLocal::toMap(const BalancaCheckoutConfigDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("habilitada"), fromFlag(record.habilitada));
    map.insert(QStringLiteral("modelo_balanca"), record.modeloBalanca);
    map.insert(QStringLiteral("porta"), fromText(record.porta));
    map.insert(QStringLiteral("baud_rate"), record.baudRate);
    map.insert(QStringLiteral("bits"), record.bits);
    map.insert(QStringLiteral("parity"), record.parity);
    map.insert(QStringLiteral("stop_bits"), record.stopBits);
    map.insert(QStringLiteral("sleep"), record.sleep);
    map.insert(QStringLiteral("tempo_limite"), record.tempoLimite);
    return map;
}

BalancaCheckoutConfigDto BalancaCheckoutConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    BalancaCheckoutConfigDto record;
    record.base = baseFromMap(row);
    record.habilitada = flag(row, QStringLiteral("habilitada"));
    record.modeloBalanca = integer(row, QStringLiteral("modelo_balanca")).value_or(0);
    record.porta = text(row, QStringLiteral("porta"));
    record.baudRate = int(integer(row, QStringLiteral("baud_rate")).value_or(9600));
    record.bits = int(integer(row, QStringLiteral("bits")).value_or(8));
    record.parity = int(integer(row, QStringLiteral("parity")).value_or(0));
    record.stopBits = int(integer(row, QStringLiteral("stop_bits")).value_or(1));
    record.sleep = int(integer(row, QStringLiteral("sleep")).value_or(100));
    record.tempoLimite = int(integer(row, QStringLiteral("tempo_limite")).value_or(0));
    return record;
}
