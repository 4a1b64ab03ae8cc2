#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/dashboard/components/grid_modulos.h"

class AppController;
class AvisoArmazenamentoStatusCard;
class DashboardAlertas;
class DashboardAlertasController;
class IConfigMesasComandasService;
class QBoxLayout;
class QLabel;
class QToolButton;

// The home screen: the application's name on a bar in the secondary colour and, in a centred
// column of at most 800, the grid of the application's areas (the way to the counter, the
// catalogue, the reports and the settings menu) and, under it, the alerts (for administrators
// and managers, or while nobody is logged in), read again each time the screen shows. Under
// the bar, while someone is logged in, the operator's name on the button that logs him out.
class DashboardPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 800;

    explicit DashboardPage(AppController& app, std::shared_ptr<IConfigMesasComandasService> mesasComandas = nullptr,
                           GridModulos::Autoatendimento autoatendimento = {},
                           std::shared_ptr<DashboardAlertasController> alertas = nullptr, QWidget* parent = nullptr);

    // None when the page was built without the alerts' controller.
    DashboardAlertas* alertas() const { return alertas_; }
    // The storage warning, shown from 95 % of the disk in use until closed; none without the
    // alerts' controller.
    AvisoArmazenamentoStatusCard* avisoArmazenamento() const { return avisoArmazenamento_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyCustomizacao();
    void applyOperador();
    // Ends the operator's session and starts the route stack again at the login page.
    void logout();

    AppController& app_;
    QWidget* topBar_;
    QLabel* title_;
    QBoxLayout* barRow_;
    QWidget* logoutStrip_;
    QBoxLayout* logoutRow_;
    QToolButton* logout_;
    QBoxLayout* bodyRow_;
    QWidget* alertasSlot_ = nullptr;
    DashboardAlertas* alertas_ = nullptr;
    AvisoArmazenamentoStatusCard* avisoArmazenamento_ = nullptr;
};
