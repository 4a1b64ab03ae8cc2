#pragma once

#include <QString>

// Z9: the close of the file of sales identified by CPF/CNPJ.
struct RegistroZ9TotalizacaoArquivoPAFNFCeDto {
    QString cnpjDesenvolvedora;
    QString inscricaoEstadualDesenvolvedora;
    int quantidadeRegistrosZ4 = 0;

    QString montarLinhaArquivo() const;
};
