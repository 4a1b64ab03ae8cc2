#pragma once

#include "app/modules/nota_fiscal/submodules/econf/dtos/econf_dto.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The stored ECONF events with their payment lines, as the ECONF service reads and writes them.
class IEconfRepositoryLocal : public ParentTableRepositoryLocal<EconfDto> {
public:
    using ParentTableRepositoryLocal<EconfDto>::ParentTableRepositoryLocal;
};
