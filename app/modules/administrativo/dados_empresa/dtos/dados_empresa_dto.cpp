#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

#include "pkg_utils/extensions/string_extension.h"

bool DadosEmpresaDto::isPessoaJuridica() const {
    return !cpfCnpj.isNull() && StringExtension::removerMaskCpfCnpj(cpfCnpj).size() == 14;
}

bool DadosEmpresaDto::deveMostrarDialogProducao(bool modoHomologacao, const QString& cnpjConfirmacao) const {
    if (cpfCnpj.isNull() || modoHomologacao || cnpjConfirmacao.isEmpty()) return false;
    return StringExtension::removerMaskCpfCnpj(cpfCnpj) == StringExtension::removerMaskCpfCnpj(cnpjConfirmacao);
}
