#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/entregador/pages/cadastro/entregador_cadastro_controller.h"

class QCheckBox;
class QStackedWidget;
class QPushButton;
class ScaffoldForm;
class TelefoneFormFieldWidget;
class TextFormFieldWidget;

// "Entregador": the driver's name, CPF/CNPJ and phone and, while the driver app is on, the
// driver's switch, the link code with "VINCULAR" or, once linked, "Vinculado ao Rovix" with
// "Desvincular".
class EntregadorCadastroPage : public QWidget {
    Q_OBJECT
public:
    EntregadorCadastroPage(std::shared_ptr<EntregadorCadastroController> controller,
                           const std::optional<EntregadorConfigDto>& entregador, bool podeDeletar, bool rovix,
                           QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

private:
    void refresh();
    QCoro::Task<> vincular();
    QCoro::Task<> desvincular();
    QCoro::Task<> mudarEntregadorRovix(bool valor);

    std::shared_ptr<EntregadorCadastroController> controller_;
    bool rovixArgumento_;
    ScaffoldForm* scaffold_;
    QWidget* cartaoRovix_;
    QCheckBox* habilitarRovix_;
    QStackedWidget* vinculo_;
    TextFormFieldWidget* codigo_;
    QPushButton* botaoVincular_;
    // Enter in the code field and a click on "VINCULAR" come as two requests: one link only.
    bool vinculando_ = false;
};
