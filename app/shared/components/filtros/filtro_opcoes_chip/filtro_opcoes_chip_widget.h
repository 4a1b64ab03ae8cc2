#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_controller.h"

class FiltroChip;

// The title ("Custo" when none is given) and one chip per option; the chosen value's chip is
// drawn chosen, and a tap chooses its option (there is no choosing none).
class FiltroOpcoesChipWidget : public QWidget {
    Q_OBJECT
public:
    explicit FiltroOpcoesChipWidget(FiltroOpcoesChipController* controller, const QString& titulo = QString(),
                                    QWidget* parent = nullptr);

    const QList<FiltroChip*>& chips() const { return chips_; }
    QString titulo() const;

private:
    void atualizar();

    QPointer<FiltroOpcoesChipController> controller_;
    QList<FiltroChip*> chips_;
};
