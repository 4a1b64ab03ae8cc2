#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/produto/submodules/prod_unidade/controllers/prod_unidade_cadastro_controller.h"

class QCheckBox;
class ScaffoldForm;
class TextFormFieldWidget;

// The unit form: "Descrição", "Casas decimais" and the switch "Pesar no caixa", which only a
// unit with decimal places may turn on and which follows the decimal places until the
// operator touches it.
class ProdUnidadeCadastroPage : public QWidget {
    Q_OBJECT
public:
    ProdUnidadeCadastroPage(const QString& titulo, std::shared_ptr<ProdUnidadeCadastroController> controller,
                            const std::optional<ProdUnidadeDto>& unidade = std::nullopt, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void mostrarPesada();

    std::shared_ptr<ProdUnidadeCadastroController> controller_;
    ScaffoldForm* scaffold_;
    TextFormFieldWidget* descricao_;
    TextFormFieldWidget* casas_;
    QCheckBox* pesada_;
};
