#pragma once

#include <QString>

#include "pkg_utils/extensions/string_extension.h"

// The company as a receipt header shows it; every text empty rather than absent.
struct DadosCabecalho {
    QString razaoSocial;
    QString nomeFantasia;
    QString cpfCnpj;
    QString inscricaoEstadual;
    QString telefone;
    QString endereco;

    // A CNPJ: 14 letters or digits once the mask is removed.
    bool isPessoaJuridica() const { return StringExtension::removerMaskCpfCnpj(cpfCnpj).size() == 14; }
};
