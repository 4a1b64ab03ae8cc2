/*
 * Ties the delivery fee's record, contract, local repository and interface to the shared
 * RecordSincService; the class itself supplies just the end point and a description.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_delivery/contracts/taxa_delivery_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_delivery/services/i_taxa_delivery_sinc_service.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"

class TaxaDeliverySincService : public RecordSincService<TaxaDeliveryDto, TaxaDeliveryContract, TaxaDeliveryRepositoryLocal,
                                                         ITaxaDeliverySincService> {
public:
    using RecordSincService::RecordSincService;

    /* Returns a copy of the member, which nothing here changes after construction; the copy shares
       its characters, as QString does. */
    QString endPoint() const override { return endPoint_; }
    /* Wording for people, unlike the end point, which is written as one word. */
    QString getDescricaoEntidade() const override { return QStringLiteral("taxas de delivery"); }

private:
    QString endPoint_ = QStringLiteral("taxasdelivery");
};
