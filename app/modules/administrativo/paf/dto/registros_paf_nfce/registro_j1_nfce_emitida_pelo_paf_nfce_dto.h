/*
 * Holds the totals, the access key and the buyer of one issued document, and writes them as one
 * fixed-width line.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include "app/modules/administrativo/paf/enums/enums_registros_paf_nfce.h"

// J1: a fiscal document issued in the period.
struct RegistroJ1NFCeEmitidaPeloPAFNFCeDto {
    QString cnpjEstabelecimento;
    QDateTime dataEmissao;
    double subtotal = 0;
    double desconto = 0;
    // Goes on the line right after the discount, so the two have to be set together.
    EnumIndicadorTipoAcrescimoDescontoPAFNFCe indicadorDesconto = EnumIndicadorTipoAcrescimoDescontoPAFNFCe::valor;
    double acrescimo = 0;
    EnumIndicadorTipoAcrescimoDescontoPAFNFCe indicadorAcrescimo = EnumIndicadorTipoAcrescimoDescontoPAFNFCe::valor;
    double valorTotalLiquido = 0;
    // "1" normal, "9" contingency.
    QString tipoEmissao;
    QString chaveAcesso;
    QString numero;
    QString serie;
    QString cpfCnpjAdquirente;

    QString montarLinhaArquivo() const;
};
