#pragma once

#include <QCoroTask>
#include <QList>
#include <memory>

#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/modules/estoque/submodules/entrada/dtos/estoque_finalizacao_entrada_dto.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/dtos/gerencia_custo_dto.h"

class EstoqueFinalizacaoEntradaService;
class QWidget;

// The finishing of a stock entry as its screens run it: off the interface thread, under the
// progress dialog "Finalizando entrada...", its failure reaching the caller.
namespace FinalizacaoEntradaDialog {

QCoro::Task<EstoqueFinalizacaoEntradaDto> finalizar(QWidget* context, std::shared_ptr<EstoqueFinalizacaoEntradaService> servico,
                                                    QList<GerenciaCustoDto> gerenciaCustos, EntradaDto entrada);

}  // namespace FinalizacaoEntradaDialog
