#pragma once

#include <QString>

// The answer of "Cliente sem CPF/CNPJ": the document typed with its mask (empty to issue without
// a recipient document), and whether the operator backed out.
struct DocumentoClienteResponse {
    QString documento;
    bool cancelado = true;
};
