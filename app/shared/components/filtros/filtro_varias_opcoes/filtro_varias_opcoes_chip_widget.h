#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "app/shared/components/filtros/filtro_varias_opcoes/filtro_varias_opcoes_controller.h"

class FiltroChip;

// The title and one chip per option, each chosen while its value is among the chosen ones; a
// tap chooses or lets go of its option.
class FiltroVariasOpcoesChipWidget : public QWidget {
    Q_OBJECT
public:
    FiltroVariasOpcoesChipWidget(FiltroVariasOpcoesController* controller, const QString& titulo,
                                 QWidget* parent = nullptr);

    const QList<FiltroChip*>& chips() const { return chips_; }

private:
    void atualizar();

    QPointer<FiltroVariasOpcoesController> controller_;
    QList<FiltroChip*> chips_;
};
