/*
 * Binds the generic record sync to cities by naming the DTO, its JSON contract, the repository and
 * the interface; the class adds just the end point and a description.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/cidade/contracts/cidade_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/cidade/services/i_cidade_sinc_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"

// Over the city table as the city service writes it (CidadeRepositoryLocal::tabela).
class CidadeSincService
    : public RecordSincService<CidadeDto, CidadeContract, SingleTableRepositoryLocal<CidadeDto>, ICidadeSincService> {
public:
    using RecordSincService::RecordSincService;

    // Equal to the description below but independent of it: this text forms part of the server's
    // interface.
    QString endPoint() const override { return QStringLiteral("cidades"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("cidades"); }
};
