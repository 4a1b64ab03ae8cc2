#pragma once

#include <QCoroTask>
#include <optional>

#include "app/modules/pdv/dtos/documento_cliente_response.h"

class QWidget;

// "Cliente sem CPF/CNPJ": the customer's document typed before the fiscal document is issued,
// or "EMITIR SEM CLIENTE" (an empty document) without checking the field.
class InformarCpfCnpjClienteNotaDialog {
public:
    // None when closed otherwise ("CANCELAR").
    static QCoro::Task<std::optional<DocumentoClienteResponse>> show(QWidget* context);
};
