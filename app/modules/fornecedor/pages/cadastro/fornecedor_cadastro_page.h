#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/fornecedor/pages/cadastro/fornecedor_cadastro_controller.h"

class CidadeBuscaController;
class ICidadeService;
class ScaffoldForm;
class TextFormFieldWidget;

// The supplier form ("Fornecedor"): trade name, company name, CPF/CNPJ, state registration
// and phone, over the address panel, whose city is picked in the city list and may be
// cleared.
class FornecedorCadastroPage : public QWidget {
    Q_OBJECT
public:
    FornecedorCadastroPage(const QString& titulo, std::shared_ptr<FornecedorCadastroController> controller,
                           std::shared_ptr<ICidadeService> cidades, const std::optional<FornecedorDto>& fornecedor = std::nullopt,
                           QWidget* parent = nullptr);
    ~FornecedorCadastroPage() override;

    ScaffoldForm* scaffold() const { return scaffold_; }

    // The largest state registration the field takes: "O valor máximo é 999.999.999.999" above it.
    static QString validarInscricaoEstadual(const QString& texto);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<FornecedorCadastroController> controller_;
    ScaffoldForm* scaffold_;
    TextFormFieldWidget* nomeFantasia_;
    std::unique_ptr<CidadeBuscaController> cidadeBusca_;
    bool aberta_ = false;
};
