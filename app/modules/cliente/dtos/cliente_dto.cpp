/*
 * Removes the mask from the CPF and tells whether anything is left; the CNPJ plays no part.
 */
#include "app/modules/cliente/dtos/cliente_dto.h"

#include "pkg_utils/extensions/string_extension.h"

bool ClienteDto::isCpfOrCnpj() const {
    return !StringExtension::removerMaskCpfCnpj(cpf).isEmpty();
}
