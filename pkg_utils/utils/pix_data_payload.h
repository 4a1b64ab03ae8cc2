#pragma once

#include <QString>

// Data of one static PIX charge, as the counter's PIX dialog gathers it.
struct PixDataPayload {
    QString chave;      // receiver's key in its bare form; "" when none is configured
    double valor = 0;   // amount in reais
    QString cidade;     // merchant city
    QString nome;       // merchant name
    QString descricao;  // optional free text; null or "" leaves it out
    QString txid;       // reference label ("VENDA", "DELIVERY")
};
