#pragma once

#include <QString>

// Z3: the application and the version running.
struct RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto {
    QString nome;
    QString versao;
    QString arquiteturaBancoDados;
    QString arquiteturaImplantacao;

    QString montarLinhaArquivo() const;
};
