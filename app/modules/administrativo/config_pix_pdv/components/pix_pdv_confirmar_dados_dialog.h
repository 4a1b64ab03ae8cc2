#pragma once

#include <QCoroTask>

class PixPdvController;
class QWidget;

// "Confirmar dados do Pix": the holder and key as they will be stored, which only the support
// can change afterwards. True for "CONFIRMAR"; false when closed or dismissed.
class PixPdvConfirmarDadosDialog {
public:
    static QCoro::Task<bool> show(QWidget* context, const PixPdvController& controller);
};
