#pragma once

#include <QList>
#include <optional>

#include "app/modules/administrativo/config_autoatendimento/dtos/config_autoatendimento_dto.h"
#include "app/modules/produto/dtos/produto_dto.h"

// The self-service kiosk settings and the products the kiosk offers.
class IConfigAutoatendimentoService {
public:
    virtual ~IConfigAutoatendimentoService() = default;
    // The live settings row, or none. Database failures reach the caller.
    virtual std::optional<ConfigAutoatendimentoDto> get() const = 0;
    // Stores the settings (a first save inserts the row) and answers them as stored.
    virtual ConfigAutoatendimentoDto saveOrUpdate(const ConfigAutoatendimentoDto& config) = 0;
    // The products whose kiosk flag is on, whatever their stock.
    virtual QList<ProdutoDto> getProdutosAutoatendimento() const = 0;
    // Stores the kiosk flag each record carries, all or none.
    virtual void salvarProdutosAutoatendimento(const QList<ProdutoDto>& produtos) = 0;
};
