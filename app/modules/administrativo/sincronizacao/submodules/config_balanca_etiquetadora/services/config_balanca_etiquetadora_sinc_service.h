/*
 * Binds the shared record sync to the label-scale settings by naming the DTO, contract, repository
 * and interface, plus the endpoint and entity name.
 */
#pragma once

#include "app/modules/administrativo/balanca_etiquetadora_config/repositories/config_balanca_etiquetadora_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_balanca_etiquetadora/contracts/config_balanca_etiquetadora_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_balanca_etiquetadora/services/i_config_balanca_etiquetadora_sinc_service.h"

/* Leaves antesDeGravar as inherited: unlike the kiosk settings' service, it copies no device-held
   field from the local row into a download. */
class ConfigBalancaEtiquetadoraSincService
    : public RecordSincService<ConfigBalancaEtiquetadoraDto, ConfigBalancaEtiquetadoraContract,
                               ConfigBalancaEtiquetadoraRepositoryLocal, IConfigBalancaEtiquetadoraSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("configBalancaEtiquetadora"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações da balança etiquetadora"); }
};
