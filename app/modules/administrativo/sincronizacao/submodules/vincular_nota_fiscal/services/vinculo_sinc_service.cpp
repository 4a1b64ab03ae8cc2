#include "app/modules/administrativo/sincronizacao/submodules/vincular_nota_fiscal/services/vinculo_sinc_service.h"

#include <QDebug>

#include "app/modules/administrativo/sincronizacao/submodules/vincular_nota_fiscal/contracts/vincular_contracts.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/utils/logger.h"

void VinculoSincService::sincToCloud(const SincronizacaoDto& row) {
    const std::optional<nlohmann::ordered_json> corpo = corpo_(row.idEntidade);
    if (!corpo) return;
    qDebug().noquote() << "# >> " + row.nomeEntidade + " (" + row.operacao + ")";
    try {
        BaseCentralizadaApi::post(endPoint_, *corpo);
    } catch (const NoContentException&) {
    } catch (const ConflictException& conflito) {
        qDebug().noquote() << "# >> " + row.nomeEntidade + ": " + conflito.message();
        if (registraConflito_) Logger::saveLogFile(conflito);
    }
}

VincularVendaNotaFiscalSincService::VincularVendaNotaFiscalSincService()
    : VinculoSincService(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("vincularVendaNotaFiscal"),
                         QStringLiteral("vínculo da venda com nota fiscal"),
                         [](const QString& idVenda) -> std::optional<nlohmann::ordered_json> {
                             const std::optional<VendaDto> venda = VendaRepositoryLocal().getById(idVenda, true);
                             if (!venda) return std::nullopt;
                             return VincularContracts::vendaNotaFiscal(*venda, BaseCentralizadaState::idDispositivo());
                         },
                         false) {}

VincularDevolucaoCupomTrocaSincService::VincularDevolucaoCupomTrocaSincService()
    : VinculoSincService(QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("vincularDevolucaoCupomTroca"),
                         QStringLiteral("vínculo da devolução com cupom de troca"),
                         [](const QString& idDevolvido) -> std::optional<nlohmann::ordered_json> {
                             const std::optional<VendaItemDevolvidoDto> devolvido =
                                 VendaRepositoryLocal().getVendaItemDevolvidoById(idDevolvido);
                             if (!devolvido) return std::nullopt;
                             return VincularContracts::devolucaoCupomTroca(*devolvido, BaseCentralizadaState::idDispositivo());
                         },
                         true) {}
