#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/dashboard/components/grid_modulos.h"

class AppController;
class IConfigMesasComandasService;
class QBoxLayout;
class QLabel;

// The home screen: the application's name on a bar in the secondary colour and, in a centred
// column of at most 800, the grid of the application's areas (the way to the counter, the
// catalogue, the reports and the settings menu).
class DashboardPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 800;

    explicit DashboardPage(AppController& app, std::shared_ptr<IConfigMesasComandasService> mesasComandas = nullptr,
                           GridModulos::Autoatendimento autoatendimento = {},
                           QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyCustomizacao();

    AppController& app_;
    QWidget* topBar_;
    QLabel* title_;
    QBoxLayout* barRow_;
    QBoxLayout* bodyRow_;
};
