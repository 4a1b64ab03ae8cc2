#pragma once

#include <QCoroTask>
#include <QFrame>
#include <memory>

#include "app/shared/router/route_result.h"

class DashboardAlertasController;
class ExpansionTileDefault;
class QLabel;
class QToolButton;

// The home screen's alert panel: a card with the bell, the number of alerts and, while open,
// one line per alert with its count, which opens the screen where it is dealt with. The only
// alert counted here is "Notas pendentes" (this device's offline documents still waiting),
// which opens "Séries". Hidden while nothing is to be told; the home screen reads it again each
// time it shows, and a screen it opened reads it again when it closes.
class DashboardAlertas : public QFrame {
    Q_OBJECT
public:
    explicit DashboardAlertas(std::shared_ptr<DashboardAlertasController> controller, QWidget* parent = nullptr);

    QToolButton* linhaNotasPendentes() const { return notasPendentes_; }
    // Reads the counts again; a failed read is logged and the panel keeps what it showed.
    QCoro::Task<> carregar();

private:
    void refresh();
    void abrirNotasPendentes();
    QCoro::Task<> recarregarAoFechar(RouteResult aberta);

    std::shared_ptr<DashboardAlertasController> controller_;
    ExpansionTileDefault* tile_;
    QLabel* badge_;
    QToolButton* notasPendentes_;
    QLabel* quantidadeNotas_;
};
