#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_dto.h"
#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"

class ConfiguracaoCatalogoRepositoryLocal;

// Keeps the online catalogue payable: while the catalogue is on some way to pay must remain on
// its page. Its ways are the methods paid on delivery or pickup, the static PIX key when it is
// offered to the catalogue, and the digital account's catalogue methods while the account is on.
class ConfiguracaoCatalogoFormasPagamentoService {
public:
    // The settings about to be saved, each judged in place of the stored one.
    struct Alteracoes {
        std::optional<ConfiguracaoCatalogoDto> catalogoDto;
        std::optional<ContaDigitalConfigDto> contaDigitalDto;
        std::optional<PixConfigDto> pixConfigDto;
    };

    explicit ConfiguracaoCatalogoFormasPagamentoService(std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repository = nullptr);
    virtual ~ConfiguracaoCatalogoFormasPagamentoService() = default;

    // Fails with NenhumaFormaPagamentoCatalogoOnlineException when the catalogue would be on and
    // no way to pay would remain. A catalogue about to be switched off, or stored off while no
    // catalogue is given, is never checked.
    virtual void validarFormasPagamento(const Alteracoes& alteracoes) const;

private:
    std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repository_;
};
