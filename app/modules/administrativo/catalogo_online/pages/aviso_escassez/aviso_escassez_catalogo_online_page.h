#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/catalogo_online/pages/aviso_escassez/aviso_escassez_catalogo_online_controller.h"

class QCheckBox;
class QVBoxLayout;
class ScaffoldForm;
class TextFormFieldWidget;

// "Aviso de escassez": whether the online catalogue shows "Últimas unidades" on the chosen
// products, the stock margin under which it does, and those products. The margin is saved with
// the check mark; the products are written when their multi-select saves.
class AvisoEscassezCatalogoOnlinePage : public QWidget {
    Q_OBJECT
public:
    explicit AvisoEscassezCatalogoOnlinePage(std::shared_ptr<AvisoEscassezCatalogoOnlineController> controller,
                                             QWidget* parent = nullptr);

    AvisoEscassezCatalogoOnlineController& controller() const { return *controller_; }

    // Digits and "," typed, shown as a whole number with "." between thousands.
    static QString formatarMargem(const QString& digitado);

private:
    void refresh();

    std::shared_ptr<AvisoEscassezCatalogoOnlineController> controller_;
    QCheckBox* habilitar_;
    TextFormFieldWidget* margem_;
    QVBoxLayout* produtos_;
    QWidget* preview_;
    ScaffoldForm* scaffold_;
};
