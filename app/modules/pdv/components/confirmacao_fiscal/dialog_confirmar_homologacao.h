#pragma once

#include <QCoroTask>

#include "app/modules/nota_fiscal/enums/enum_modelo.h"

class QWidget;

// The notice that the document of `modelo` goes to SEFAZ's test environment.
class DialogConfirmarHomologacao {
public:
    // True on "CONFIRMAR"; any other close is a refusal. A tap outside does not close it.
    static QCoro::Task<bool> show(QWidget* context, EnumModelo modelo);
};
