#pragma once

#include <memory>

#include "app/modules/administrativo/instituicao_financeira/dtos/instituicao_financeira_dto.h"
#include "app/modules/administrativo/instituicao_financeira/stores/instituicao_financeira_store.h"

// Between the financial institution's record and its edit store.
class InstituicaoFinanceiraStoreFactory {
public:
    static std::shared_ptr<InstituicaoFinanceiraStore> novo();
    static std::shared_ptr<InstituicaoFinanceiraStore> fromDto(const InstituicaoFinanceiraDto& record);
    static InstituicaoFinanceiraDto toDto(const InstituicaoFinanceiraStore& store);
};
