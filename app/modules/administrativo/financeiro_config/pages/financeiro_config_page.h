#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/financeiro_config/controllers/financeiro_config_controller.h"

class DropDownButtonWidget;
class NumericUpDownFormFieldWidget;
class ScaffoldForm;
class TextFormFieldWidget;

// "Crediário": the kind of interest, the interest and fine percentages and the grace days
// charged on late instalments of sales on the customer's account.
class FinanceiroConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit FinanceiroConfigPage(std::shared_ptr<FinanceiroConfigController> controller, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

private:
    // The fields from the loaded record.
    void preencher();

    std::shared_ptr<FinanceiroConfigController> controller_;
    ScaffoldForm* scaffold_;
    DropDownButtonWidget* tipoJuros_;
    TextFormFieldWidget* juros_;
    TextFormFieldWidget* multa_;
    NumericUpDownFormFieldWidget* carencia_;
};
