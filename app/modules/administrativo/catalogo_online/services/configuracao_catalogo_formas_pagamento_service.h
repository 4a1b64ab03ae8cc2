#pragma once

#include <optional>

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"

class DatabaseExecutor;

// Keeps the online catalogue payable: while the catalogue is enabled some way to pay must
// remain on its page. Its ways are the methods paid on delivery or pick-up, the static PIX key
// when it is on for the catalogue, and the digital account's catalogue methods while the
// account is enabled.
class ConfiguracaoCatalogoFormasPagamentoService {
public:
    virtual ~ConfiguracaoCatalogoFormasPagamentoService() = default;

    // Judges the catalogue as it would stand with the settings given in place of the stored
    // ones; fails with "É necessário configurar no mínimo uma forma de pagamento para o
    // Catálogo Online." when none would remain. Nothing is checked while the catalogue is off.
    virtual void validarFormasPagamento(const std::optional<PixConfigDto>& pixConfig,
                                        const std::optional<ContaDigitalConfigDto>& contaDigitalDto) const;

protected:
    // The database the stored settings are read from.
    virtual DatabaseExecutor& database() const;
};
