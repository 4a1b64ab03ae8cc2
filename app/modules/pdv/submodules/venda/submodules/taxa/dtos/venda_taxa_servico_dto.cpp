/*
 * Formats the configured value by the fee's type: 10 gives "10,00%" as a percentage.
 */
#include "app/modules/pdv/submodules/venda/submodules/taxa/dtos/venda_taxa_servico_dto.h"

#include "pkg_utils/extensions/double_extension.h"

QString VendaTaxaServicoDto::valorDisplay() const {
    return tipo == EnumTipoTaxaServico::percentual ? DoubleExtension::percent(valor) : DoubleExtension::money(valor);
}
