#pragma once

#include <QCoroTask>
#include <QAbstractButton>
#include <QPointer>

#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/shared/components/dialogs/dialog_route.h"

class AppTimer;
class DialogTextButton;
class QLabel;

// The confirmation that the document of `modelo` goes to SEFAZ's production environment:
// "CONFIRMAR" waits out a five-second countdown; "CANCELAR" is there throughout.
class DialogConfirmarProducao : public DialogRoute {
    Q_OBJECT
public:
    static constexpr int kSegundos = 5;

    DialogConfirmarProducao(QWidget* context, EnumModelo modelo);

    // True on "CONFIRMAR"; any other close is a refusal. A tap outside does not close it.
    static QCoro::Task<bool> show(QWidget* context, EnumModelo modelo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void contar();
    void atualizar();

    int restantes_ = kSegundos;
    QLabel* aguarde_;
    QPointer<QAbstractButton> confirmar_;
    AppTimer* timer_;
};
