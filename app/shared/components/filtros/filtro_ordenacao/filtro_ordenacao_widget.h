#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "app/shared/components/filtros/filtro_ordenacao/filtro_ordenacao_controller.h"

class FiltroChip;
class QToolButton;

// "Ordenação" with its direction button ("A-Z" or "Z-A", a menu of both), over one chip per
// sort key, the chosen key's chip chosen.
class FiltroOrdenacaoWidget : public QWidget {
    Q_OBJECT
public:
    explicit FiltroOrdenacaoWidget(FiltroOrdenacaoController* controller, QWidget* parent = nullptr);

    QToolButton* direcao() const { return direcao_; }
    const QList<FiltroChip*>& chips() const { return chips_; }
    // The direction menu, as a tap on the button opens it.
    QCoro::Task<> escolherDirecao();

private:
    void atualizar();

    QPointer<FiltroOrdenacaoController> controller_;
    QToolButton* direcao_;
    QList<FiltroChip*> chips_;
};
