#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

#include "pkg_utils/extensions/string_extension.h"

bool DadosEmpresaDto::isPessoaJuridica() const {
    return !cpfCnpj.isNull() && StringExtension::removerMaskCpfCnpj(cpfCnpj).size() == 14;
}
