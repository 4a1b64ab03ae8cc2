#pragma once

#include <QCoroTask>

class QWidget;

// "Loja fechada": switching the catalogue on while it refuses orders outside the opening hours
// and has none. True only for "CONFIRMAR".
class ConfirmLojaFechadaDialog {
public:
    static QCoro::Task<bool> show(QWidget* context);
};
