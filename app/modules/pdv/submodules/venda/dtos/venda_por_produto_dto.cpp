/*
 * Chooses the decimals a quantity shows; the cap comes last, so it limits the unit's too.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_por_produto_dto.h"

#include <algorithm>

#include "pkg_utils/extensions/double_extension.h"

int VendaPorProdutoDto::casasDecimais(double valor) const {
    return std::min(std::max(DoubleExtension::getQtdDecimals(valor), casasDecimaisUnidade), 4);
}
