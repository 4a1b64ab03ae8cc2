#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>
#include <optional>

#include "app/shared/dtos/cidade_dto.h"

class CidadeBuscaController;
class DadosEmpresaController;
class EnderecoController;
class EnderecoStore;
class ICidadeService;
class QCheckBox;
class TextFormFieldWidget;

// The company's fields, top to bottom: the logo, the lines of business (set-up step only),
// "Razão social", the name, CPF/CNPJ (editable only after a backup restore), "Email" (only
// then), "IE", the address and the contact. What is shown follows the record's kind and the
// CPF/CNPJ being typed; the fields save into the controller's company store.
class CamposPadroesDadosEmpresa : public QWidget {
    Q_OBJECT
public:
    CamposPadroesDadosEmpresa(std::shared_ptr<DadosEmpresaController> controller, std::shared_ptr<ICidadeService> cidades,
                              bool primeirosPassos, bool backupRestaurado, QWidget* parent = nullptr);
    ~CamposPadroesDadosEmpresa() override;

private:
    void atualizar();
    QCoro::Task<std::optional<CidadeDto>> escolherCidade(QWidget* contexto);
    bool mostraRazaoSocial() const;
    bool mostraIe() const;

    std::shared_ptr<DadosEmpresaController> controller_;
    bool primeirosPassos_;
    bool backupRestaurado_;
    // The record as loaded is a legal entity: it decides the name's label.
    bool empresaJuridica_;
    TextFormFieldWidget* razaoSocial_;
    TextFormFieldWidget* nome_;
    TextFormFieldWidget* cpfCnpj_;
    TextFormFieldWidget* email_ = nullptr;
    TextFormFieldWidget* ie_;
    QList<QCheckBox*> ramos_;
    EnderecoStore* endereco_;
    EnderecoController* enderecoController_;
    std::unique_ptr<CidadeBuscaController> cidadeBusca_;
};
