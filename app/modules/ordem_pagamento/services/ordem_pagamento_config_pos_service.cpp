#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"

#include "app/shared/sqflite/sqflite_helper.h"

std::optional<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosService::getBySerial(const QString& serial) const {
    return OrdemPagamentoConfigPosRepositoryLocal::getBySerial(*SQFLiteHelper().getDb(), serial);
}

QList<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosService::getAll() const {
    return OrdemPagamentoConfigPosRepositoryLocal::getAll(*SQFLiteHelper().getDb());
}
