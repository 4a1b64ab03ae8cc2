#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"

class ClienteCadastroController;
class QLabel;
class QToolButton;
class QVBoxLayout;
class ScaffoldForm;
class TelefoneFormFieldWidget;
class ListaEmailsWidget;
class TextFormFieldWidget;

// The customer registration ("Cliente"): "Dados pessoais" (name, e-mail with its "Enviar e-mail"
// button, CPF/CNPJ, IE, RG while the document is a CPF, phone), the address cards, and for a
// stored customer with open instalments the "Financeiro" section with their total.
class ClienteCadastroPage : public QWidget {
    Q_OBJECT
public:
    ClienteCadastroPage(const QString& titulo, std::shared_ptr<ClienteCadastroController> controller,
                        const std::optional<ClienteDto>& cliente = std::nullopt, QWidget* parent = nullptr);
    ~ClienteCadastroPage() override;

    ScaffoldForm* scaffold() const { return scaffold_; }
    ListaEmailsWidget* sugestoesEmail() const { return sugestoesEmail_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* dadosPessoais();
    // Fills the section from the controller's instalments; hidden while there are none.
    void mostrarFinanceiro();
    void documentoAlterado(const QString& texto);
    void emailAlterado(const QString& texto);

    std::shared_ptr<ClienteCadastroController> controller_;
    ScaffoldForm* scaffold_ = nullptr;
    TextFormFieldWidget* nome_ = nullptr;
    TextFormFieldWidget* email_ = nullptr;
    QToolButton* enviarEmail_ = nullptr;
    ListaEmailsWidget* sugestoesEmail_ = nullptr;
    TextFormFieldWidget* cpfCnpj_ = nullptr;
    TextFormFieldWidget* ie_ = nullptr;
    TextFormFieldWidget* rg_ = nullptr;
    TelefoneFormFieldWidget* telefone_ = nullptr;
    QWidget* financeiro_ = nullptr;
    QLabel* totalFinanceiro_ = nullptr;
    QWidget* linhasFinanceiro_ = nullptr;
    QVBoxLayout* linhasLayout_ = nullptr;
};
