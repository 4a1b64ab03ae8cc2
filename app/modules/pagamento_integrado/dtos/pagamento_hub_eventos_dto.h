#pragma once

#include <QString>

// A notice a POS app shows the operator during a charge ("Aviso").
struct PagamentoAvisoHubDto {
    QString mensagem;
    QString titulo;
    // "deeplink_error": the app could not take the operator's abort.
    QString codigo;
};

// An error of the hub or of a POS app ("Erro"); only its text is kept.
struct PagamentoErroHubDto {
    QString mensagem;
};

// A progress text of a running charge or deletion ("StatusPagamento").
struct StatusPagamentoHubDto {
    QString mensagem;
};
