#pragma once

#include <QDateTime>
#include <QString>

#include "app/modules/administrativo/paf/enums/enums_registros_paf_nfce.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

// A2: a day's total of one means of payment and document kind; a sale without fiscal
// document has its own, with its buyer and number.
struct RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto {
    QDateTime data;
    EnumFormaPagamento formaPagamento = EnumFormaPagamento::dinheiro;
    EnumCodigoTipoDocumentoPAFNFCe tipoDocumento = EnumCodigoTipoDocumentoPAFNFCe::NFCe;
    double valor = 0;
    QString cpfCnpjCliente;
    QString numeroDocumento;

    QString montarLinhaArquivo() const;
};
