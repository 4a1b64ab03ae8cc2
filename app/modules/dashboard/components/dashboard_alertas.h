#pragma once

#include <QCoroTask>
#include <QFrame>
#include <memory>

#include "app/modules/dashboard/components/dashboard_navegacao.h"

class DashboardAlertasController;
class ExpansionTileDefault;
class QLabel;
class QToolButton;

// The home screen's alert panel: a card with the bell, the number of alerts and, while open,
// one line per alert with its count, which opens the screen where it is dealt with: "Estoque
// mínimo" the minimum-stock report, "Notas pendentes" (this device's offline documents still
// waiting) the pending documents by series, "NCM inválido" the products with an invalid NCM.
// Hidden while nothing is to be told; the home screen reads it again each time it shows, and a
// screen it opened reads it again when it closes.
class DashboardAlertas : public QFrame {
    Q_OBJECT
public:
    explicit DashboardAlertas(std::shared_ptr<DashboardAlertasController> controller, DashboardAbrirRota abrirRota,
                              QWidget* parent = nullptr);

    QToolButton* linhaNotasPendentes() const { return linhas_[1].botao; }
    // "Estoque mínimo", "Notas pendentes" or "NCM inválido".
    QToolButton* linha(const QString& titulo) const;
    // Reads the counts again; a failed read is logged and the panel keeps what it showed.
    QCoro::Task<> carregar();

private:
    struct Linha {
        QToolButton* botao = nullptr;
        QLabel* quantidade = nullptr;
    };
    void refresh();
    QCoro::Task<> abrir(QString caminho, bool erroNoDialogo);

    std::shared_ptr<DashboardAlertasController> controller_;
    DashboardAbrirRota abrirRota_;
    ExpansionTileDefault* tile_;
    QLabel* badge_;
    Linha linhas_[3];
};
