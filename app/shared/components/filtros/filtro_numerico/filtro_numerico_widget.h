#pragma once

#include <QPointer>
#include <QWidget>

#include "app/shared/components/filtros/filtro_numerico/filtro_numerico_controller.h"

class NumericUpDownFormFieldWidget;

// One numeric up/down field, labelled with the title, within the given bounds: each change of
// its number is stored, and an emptied field stores no value (a typed 0 stays 0).
class FiltroNumericoWidget : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString titulo;
        double minimo = 0;
        double maximo = 999;
        double passo = 1;
        int casasDecimais = 0;
        QString key{};
    };

    FiltroNumericoWidget(FiltroNumericoController* controller, Options options, QWidget* parent = nullptr);

    NumericUpDownFormFieldWidget* campo() const { return campo_; }

private:
    void mostrar();

    QPointer<FiltroNumericoController> controller_;
    NumericUpDownFormFieldWidget* campo_;
    bool mostrando_ = false;
};
