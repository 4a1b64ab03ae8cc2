#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/cidade/pages/cadastro/cidade_cadastro_controller.h"

class ScaffoldForm;
class TextFormFieldWidget;

// The city form: "Código IBGE" (seven digits), "Descrição" and "UF". The state is the
// city's as soon as it is chosen; a city that has none shows none, and its save is refused.
class CidadeCadastroPage : public QWidget {
    Q_OBJECT
public:
    CidadeCadastroPage(const QString& titulo, std::shared_ptr<CidadeCadastroController> controller,
                       const std::optional<CidadeDto>& cidade = std::nullopt, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<CidadeCadastroController> controller_;
    ScaffoldForm* scaffold_;
    TextFormFieldWidget* codigo_;
};
