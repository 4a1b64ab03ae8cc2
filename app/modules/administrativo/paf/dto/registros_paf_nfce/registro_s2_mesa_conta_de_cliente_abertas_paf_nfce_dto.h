#pragma once

#include <QDateTime>
#include <QString>

// S2: an open table or customer account, with its sale's total and number.
struct RegistroS2MesaContaDeClienteAbertasPAFNFCeDto {
    QString identificador;
    QDateTime dataHoraCriado;
    bool mesa = false;
    QString cnpjEstabelecimento;
    double valorTotal = 0;
    // "007.42": the device's code and the sale's.
    QString numeroVenda;

    // "Mesa 5" or "Conta de cliente 12".
    QString numeroDaMesaOuContaClienteDisplay() const {
        return (mesa ? QStringLiteral("Mesa ") : QStringLiteral("Conta de cliente ")) + identificador;
    }

    QString montarLinhaArquivo() const;
};
