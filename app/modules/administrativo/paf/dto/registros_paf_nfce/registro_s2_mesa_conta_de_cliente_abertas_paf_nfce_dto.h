#pragma once

#include <QDateTime>
#include <QString>

// An open table or customer account of the fiscal menu's report.
struct RegistroS2MesaContaDeClienteAbertasPAFNFCeDto {
    QString identificador;
    QDateTime dataHoraCriado;
    bool mesa = false;

    // "Mesa 5" or "Conta de cliente 12".
    QString numeroDaMesaOuContaClienteDisplay() const {
        return (mesa ? QStringLiteral("Mesa ") : QStringLiteral("Conta de cliente ")) + identificador;
    }
};
