#pragma once

#include <QToolButton>
#include <memory>

class AppController;
class DashboardController;

// The eye of the home screen's bar that masks or shows the cards' amounts: hidden until the
// first load read the choice, then a crossed-out eye while the amounts are masked and an open
// one while they show. Pressing it flips the choice, which the settings keep.
class HideValoresIcon : public QToolButton {
    Q_OBJECT
public:
    HideValoresIcon(AppController& app, std::shared_ptr<DashboardController> controller, QWidget* parent = nullptr);

    // Whether the operator's role lets him see it; the load decides the rest.
    void setPermitido(bool permitido);

private:
    void refresh();

    AppController& app_;
    std::shared_ptr<DashboardController> controller_;
    bool permitido_ = true;
};
