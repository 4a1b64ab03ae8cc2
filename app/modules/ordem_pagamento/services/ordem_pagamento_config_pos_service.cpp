#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

OrdemPagamentoConfigPosService::OrdemPagamentoConfigPosService(
    OrdemPagamentoApi api, std::shared_ptr<IOrdemPagamentoConfigPosSincService> sinc,
    std::shared_ptr<OrdemPagamentoConfigPosRepositoryLocal> repository)
    : WriteThroughService(std::move(repository), std::move(sinc)), api_(std::move(api)) {}

std::optional<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosService::getBySerial(const QString& serial) const {
    return repository().getBySerial(serial);
}

QList<OrdemPagamentoConfigPosDto> OrdemPagamentoConfigPosService::getAll() const { return BaseService::getAll(); }

OrdemPagamentoConfigPosDto OrdemPagamentoConfigPosService::vincular(const QString& codigoVinculacao) {
    // A POS linked at the service that this installation then could not store would stay
    // linked there with no row to unlink it from.
    exigirEnvioBaseCentralizada();
    const nlohmann::ordered_json resposta =
        api_.post(QStringLiteral("empresa/vincularPOS"), {{"codigoVinculacao", codigoVinculacao.toStdString()}});
    const ContractJson::Leitor l(resposta, "VincularPOS");
    const ContractJson::Json* pos = l.objeto("pos");
    if (!pos) l.falhar("pos");
    const ContractJson::Leitor p(*pos, "VincularPOS.pos");
    OrdemPagamentoConfigPosDto novo;
    // Its id before it travels: the centralised base keeps the link under the id this device
    // then stores and puts it by.
    novo.base.id = Uuid::v1();
    novo.idPos = p.inteiroObrigatorio("id");
    novo.nome = p.textoObrigatorio("nome");
    novo.serial = p.textoObrigatorio("serial");
    if (repository().existsByIdPos(novo.idPos)) throw AppException(QStringLiteral("Este POS já foi cadastrado."));
    try {
        return saveOrUpdate(novo);
    } catch (const std::exception& falha) {
        // Refused by the centralised base or by this device: the service's link is undone, so
        // the POS is not left linked there with no row here to unlink it from.
        try {
            api_.post(QStringLiteral("empresa/desvincularPOS"), {{"idPOS", novo.idPos}});
        } catch (const std::exception& desfazer) {
            Logger::saveLogFile(QStringLiteral("O vínculo do POS %1 não pôde ser desfeito: %2\nFalha ao gravar: %3")
                                    .arg(novo.idPos)
                                    .arg(AppException::logTextOf(desfazer), AppException::logTextOf(falha)));
            const auto* app = dynamic_cast<const AppException*>(&falha);
            throw AppException((app ? app->text() : QString::fromUtf8(falha.what())) +
                               QStringLiteral("\nO POS continua vinculado no serviço de ordens de pagamento; tente "
                                              "vinculá-lo novamente."));
        }
        throw;
    }
}

void OrdemPagamentoConfigPosService::desvincular(const OrdemPagamentoConfigPosDto& pos) {
    exigirEnvioBaseCentralizada();
    api_.post(QStringLiteral("empresa/desvincularPOS"), {{"idPOS", pos.idPos}});
    deleteRecord(pos);
}
