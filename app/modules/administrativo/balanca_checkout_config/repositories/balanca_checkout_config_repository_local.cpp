#include "app/modules/administrativo/balanca_checkout_config/repositories/balanca_checkout_config_repository_local.h"

void BalancaCheckoutConfigRepositoryLocal::create(Batch& batch) {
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
