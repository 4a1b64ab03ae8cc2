#pragma once

#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/i_conta_existente_service.h"

// The account lookup of the existing-account page.
class ContaExistenteService : public IContaExistenteService {
public:
    bool existeConta(const QString& cpfCnpj) override;
};
