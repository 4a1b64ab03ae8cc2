#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/services/devolucao_fornecedor_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/services/referencia_sob_demanda.h"

void DevolucaoFornecedorSincService::antesDeSalvar(DevolucaoFornecedorDto& devolucao) {
    if (devolucao.fornecedor && devolucao.fornecedor->base)
        buscarReferenciaAusente(referencias_.fornecedores.get(), QStringLiteral("fornecedor"), devolucao.fornecedor->base->id);
    buscarReferenciaAusente(referencias_.notasFiscais.get(), QStringLiteral("nota_fiscal"), devolucao.idNotaFiscal);
    buscarReferenciaAusente(referencias_.notasFiscais.get(), QStringLiteral("nota_fiscal"), devolucao.idNotaFiscalRessarcimento);
    if (devolucao.operador)
        buscarReferenciaAusente(referencias_.operadores.get(), QStringLiteral("operador"), devolucao.operador->idOperador);
}
