#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/dados_empresa/controllers/dados_empresa_controller.h"

class ICidadeService;
class QVBoxLayout;
class ScaffoldForm;

// The page "Dados da empresa" in its three uses: editing from the settings (goes back when
// saved), a set-up step (lines of business, "PULAR" and "Continuar", then the next step) and
// the review after a backup restore (CPF/CNPJ and e-mail editable and required). The fields
// are laid out once the record has been read.
class DadosEmpresaPage : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool isPrimeirosPassos = false;
        bool isBackupRestaurado = false;
    };

    DadosEmpresaPage(std::shared_ptr<DadosEmpresaController> controller, std::shared_ptr<ICidadeService> cidades,
                     Args args, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

private:
    void pular();

    std::shared_ptr<DadosEmpresaController> controller_;
    std::shared_ptr<ICidadeService> cidades_;
    Args args_;
    ScaffoldForm* scaffold_;
    QVBoxLayout* campos_;
};
