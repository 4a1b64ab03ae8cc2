/*
 * Carries one buyer's totals, their dates and the moment of generation to a line of 90 characters,
 * CR LF included.
 */
#pragma once

#include <QDateTime>
#include <QString>

// Z4: a buyer's outputs in the month.
struct RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto {
    QString cpfCnpj;
    double totalizacaoMensal = 0;
    double totalizacaoVendas = 0;
    double totalizacaoOutrasSaidas = 0;
    QDateTime dataInicialSaidas;
    QDateTime dataFinalSaidas;
    QDateTime dataHoraGeracao;

    QString montarLinhaArquivo() const;
};
