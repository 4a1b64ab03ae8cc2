/*
 * Declares the page that edits one group, shown inside a scaffold and backed by a controller it
 * shares with its fields.
 */
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_cadastro_controller.h"

class ScaffoldForm;
class TextFormFieldWidget;

// The group form ("Grupo"): "Descrição" and the group's subgroups.
class ProdGrupoCadastroPage : public QWidget {
    Q_OBJECT
public:
    // Without `grupo` the page edits the group the controller already holds; with it, that group
    // is replaced.
    ProdGrupoCadastroPage(const QString& titulo, std::shared_ptr<ProdGrupoCadastroController> controller,
                          const std::optional<ProdGrupoDto>& grupo = std::nullopt, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

protected:
    // Puts the cursor in the description each time the page is shown.
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<ProdGrupoCadastroController> controller_;
    ScaffoldForm* scaffold_;
    TextFormFieldWidget* descricao_;
};
