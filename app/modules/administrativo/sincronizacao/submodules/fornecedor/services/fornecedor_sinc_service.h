/*
 * Binds the supplier's DTO, contract and local repository to the shared record exchange, which it
 * inherits along with its constructors; the only things added are the end point its requests go to
 * and the entity's description.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/services/i_fornecedor_sinc_service.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"

class FornecedorSincService
    : public RecordSincService<FornecedorDto, FornecedorContract, FornecedorRepositoryLocal, IFornecedorSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("fornecedores"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("fornecedores"); }
};
