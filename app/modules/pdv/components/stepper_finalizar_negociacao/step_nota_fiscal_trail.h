#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class ProdutoService;

// The repair actions of a failed fiscal-document step that reach beyond the step: each caller
// gives those its screen has, and an entry whose action is missing is not offered.
struct StepNotaFiscalTrail {
    // The fiscal settings read again after the operator edited them; none without settings.
    std::function<std::optional<NfeConfigDto>()> recarregarNfeConfig;
    // Asked before "CONFIG. NFC-e" opens the fiscal settings: false keeps them closed. None
    // lets them open.
    std::function<QCoro::Task<bool>()> autorizarConfiguracaoFiscal;
    // "BUSCAR CLIENTE": another customer for the sale of the recipient's failure, put on the
    // sale and the sale stored; `exigeCnpj` when the NF-e lacks the recipient's identification.
    std::function<QCoro::Task<>(VendaDto venda, bool exigeCnpj)> buscarCliente;
    // "EDITAR CLIENTE": the sale's customer edited with CPF/CNPJ and address required, put on
    // the sale and the sale stored.
    std::function<QCoro::Task<>(VendaDto venda)> editarCliente;
    // Stores the NCM or CEST typed for a product.
    std::shared_ptr<ProdutoService> produtoService;
};
