/*
 * Runs one lookup per reference just before a return is saved: supplier, NF-e, reimbursement NF-e,
 * operator.
 */
#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/services/devolucao_fornecedor_sinc_service.h"

void DevolucaoFornecedorSincService::antesDeSalvar(DevolucaoFornecedorDto& devolucao) {
    // The id sits two optionals deep, so both are tested before it is read.
    if (devolucao.fornecedor && devolucao.fornecedor->base)
        buscarSeAusente(buscar_, QStringLiteral("fornecedor"), devolucao.fornecedor->base->id);
    buscarSeAusente(buscar_, QStringLiteral("nota_fiscal"), devolucao.idNotaFiscal);
    buscarSeAusente(buscar_, QStringLiteral("nota_fiscal"), devolucao.idNotaFiscalRessarcimento);
    if (devolucao.operador) buscarSeAusente(buscar_, QStringLiteral("operador"), devolucao.operador->idOperador);
}
