#pragma once

#include <QCoroTask>
#include <QWidget>

#include "app/shared/components/app_bar/app_bar_widget.h"

class FormWidget;

// The frame both ECONF editors stand in: the app bar over a centred card at most 800 wide that
// holds the form in a scrolling area, and the way out: with unsaved changes (a field changed
// or `marcarAlterado`) the discard question comes first, and leaving answers nothing.
class EconfFormularioFrame : public QWidget {
    Q_OBJECT
public:
    EconfFormularioFrame(const QString& titulo, const AppBarOptions& barra, FormWidget* form, QWidget* parent);

    void marcarAlterado() { alterado_ = true; }

private:
    QCoro::Task<> sair();

    bool alterado_ = false;
};
