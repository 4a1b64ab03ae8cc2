/*
 * Ties the generic record sync to the price checker's settings. RecordSincService does the
 * exchange with the contract and repository named as its template arguments, and the class here
 * adds only the end point and a description, keeping no state of its own.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/contracts/busca_preco_contracts.h"
#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/services/i_busca_preco_sinc_services.h"
#include "app/modules/busca_preco/repositories/busca_preco_config_repository.h"

class BuscaPrecoConfigSincService
    : public RecordSincService<BuscaPrecoConfigDto, BuscaPrecoConfigContract, BuscaPrecoConfigRepository> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("BuscaPrecoConfig"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações do Varozove Rodez"); }
};
