#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"

OrdemPagamentoConfigPosService::OrdemPagamentoConfigPosService(OrdemPagamentoApi api) : api_(std::move(api)) {}

std::optional<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosService::getBySerial(const QString& serial) const {
    return OrdemPagamentoConfigPosRepositoryLocal::getBySerial(*SQFLiteHelper().getDb(), serial);
}

QList<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosService::getAll() const {
    return OrdemPagamentoConfigPosRepositoryLocal::getAll(*SQFLiteHelper().getDb());
}

OrdemPagamentoConfigPosDto OrdemPagamentoConfigPosService::vincular(const QString& codigoVinculacao) const {
    const nlohmann::ordered_json resposta =
        api_.post(QStringLiteral("empresa/vincularPOS"), {{"codigoVinculacao", codigoVinculacao.toStdString()}});
    const ContractJson::Leitor l(resposta, "VincularPOS");
    const ContractJson::Json* pos = l.objeto("pos");
    if (!pos) l.falhar("pos");
    const ContractJson::Leitor p(*pos, "VincularPOS.pos");
    OrdemPagamentoConfigPosDto novo;
    novo.idPos = p.inteiroObrigatorio("id");
    novo.nome = p.textoObrigatorio("nome");
    novo.serial = p.textoObrigatorio("serial");
    auto db = SQFLiteHelper().getDb();
    if (OrdemPagamentoConfigPosRepositoryLocal::existsByIdPos(*db, novo.idPos))
        throw AppException(QStringLiteral("Este POS já foi cadastrado."));
    return OrdemPagamentoConfigPosRepositoryLocal::saveOrUpdate(*db, novo);
}

void OrdemPagamentoConfigPosService::desvincular(const OrdemPagamentoConfigPosDto& pos) const {
    api_.post(QStringLiteral("empresa/desvincularPOS"), {{"idPOS", pos.idPos}});
    OrdemPagamentoConfigPosRepositoryLocal::softDelete(*SQFLiteHelper().getDb(), pos.id);
}

OrdemPagamentoConfigPosDto OrdemPagamentoConfigPosService::saveOrUpdate(const OrdemPagamentoConfigPosDto& pos) const {
    return OrdemPagamentoConfigPosRepositoryLocal::saveOrUpdate(*SQFLiteHelper().getDb(), pos);
}
