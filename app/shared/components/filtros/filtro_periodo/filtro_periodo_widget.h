#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"

class BuscaWidget;
class FiltroChip;

// The period of a filter panel: "Período", the six preset chips (the one the range matches
// chosen), and the fields "Inicial" and "Final". A tap on a field opens the calendar and then
// the clock (a cancelled clock gives 00:00 to the start and 23:59 to the end); its clear
// button empties it without changing the chosen chip. When the form validates, an inverted
// range shows a message under each field.
class FiltroPeriodoWidget : public QWidget {
    Q_OBJECT
public:
    explicit FiltroPeriodoWidget(FiltroPeriodoController* controller, QWidget* parent = nullptr);

    BuscaWidget* campoInicial() const { return inicial_; }
    BuscaWidget* campoFinal() const { return final_; }
    const QList<FiltroChip*>& chips() const { return chips_; }

    // The pickers of the start (or the end) field, as a tap runs them.
    QCoro::Task<> escolher(bool inicial);

private:
    void atualizar();

    QPointer<FiltroPeriodoController> controller_;
    QList<FiltroChip*> chips_;
    BuscaWidget* inicial_;
    BuscaWidget* final_;
    bool escolhendo_ = false;
};
