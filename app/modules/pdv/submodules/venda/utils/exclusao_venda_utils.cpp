/*
 * Blocks the deletion of a sale by throwing AppException, and returns silently when the deletion
 * may go ahead.
 */
#include "app/modules/pdv/submodules/venda/utils/exclusao_venda_utils.h"

#include "pkg_utils/exceptions/app_exception.h"

void ExclusaoVendaUtils::verificarSituacaoNotaFiscal(const VendaDto& venda) {
    // An unset flag counts as false, so it refuses too.
    if (!venda.idNotaFiscal.isEmpty() && !venda.notaFiscalComSituacaoParaExcluirVenda.value_or(false))
        throw AppException(
            QStringLiteral("Não é possível excluir uma negociação com nota fiscal na situação \"Não enviada\" ou \"Denegada\"."));
}
