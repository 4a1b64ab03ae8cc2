/*
 * Fits the shared record sync to discount coupons by naming their end point, and adds a separate
 * call that sends only a coupon's use count. That call goes to a path beneath the same end point.
 */
#pragma once

#include "app/modules/administrativo/catalogo_online/repositories/catalogo_cupom_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/contracts/config_catalogo_cupom_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/services/i_config_catalogo_cupom_sinc_service.h"

class ConfigCatalogoCupomSincService
    : public RecordSincService<CatalogoCupomDto, ConfigCatalogoCupomContract, CatalogoCupomRepositoryLocal,
                               IConfigCatalogoCupomSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("ConfigCupomDesconto"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("Configurações de cupons de desconto"); }

    // This device's id in the centralised base, read at each use.
    QString idDispositivo() const { return BaseCentralizadaState::idDispositivo(); }

    // Takes the new total: a coupon at 2 that is used once more is sent as 3, not as 1.
    void atualizarQuantidadeUtilizadaCloud(const QString& idCupom, int quantidade) override;
};
