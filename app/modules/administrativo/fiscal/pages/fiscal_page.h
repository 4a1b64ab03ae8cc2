#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/fiscal/controllers/fiscal_controller.h"

// "Configurações fiscais": the menu of the fiscal settings.
class FiscalPage : public QWidget {
    Q_OBJECT
public:
    explicit FiscalPage(std::shared_ptr<FiscalController> controller, QWidget* parent = nullptr);

private:
    std::shared_ptr<FiscalController> controller_;
};
