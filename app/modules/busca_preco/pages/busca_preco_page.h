#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/busca_preco/controllers/busca_preco_controller.h"

class DispositivosVinculadosWidget;
class SenhaFormFieldWidget;

// "Varozove Rodez": the price checker's access password and its linked devices.
class BuscaPrecoPage : public QWidget {
    Q_OBJECT
public:
    explicit BuscaPrecoPage(std::shared_ptr<BuscaPrecoController> controller, QWidget* parent = nullptr);

    BuscaPrecoController& controller() const { return *controller_; }

private:
    void atualizarDispositivos();

    std::shared_ptr<BuscaPrecoController> controller_;
    SenhaFormFieldWidget* senha_ = nullptr;
    DispositivosVinculadosWidget* dispositivos_ = nullptr;
};
