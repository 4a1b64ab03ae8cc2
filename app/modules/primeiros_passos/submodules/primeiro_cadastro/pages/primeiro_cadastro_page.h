#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>
#include <optional>

class BuscaWidget;
class FormWidget;
class LoadWidget;
class ListaEmailsWidget;
class PrimeiroCadastroController;
class QLabel;
class QLineEdit;

// The sign-up of a company that the public API does not know yet: name, phone, e-mail and
// city for the CPF/CNPJ the operator typed before.
class PrimeiroCadastroPage : public QWidget {
    Q_OBJECT
public:
    PrimeiroCadastroPage(std::shared_ptr<PrimeiroCadastroController> controller, QString title,
                         std::optional<QString> cpfCnpj, QWidget* parent = nullptr);

    // The CPF/CNPJ without its mask has 11 characters.
    bool isCpf() const;
    static QString mensagem(bool isCpf);

private:
    void cadastrar();
    // Opens the city search; its choice fills the city field.
    QCoro::Task<> selecionarCidade();

    std::shared_ptr<PrimeiroCadastroController> controller_;
    std::optional<QString> cpfCnpj_;
    FormWidget* form_;
    BuscaWidget* cidade_;
    QLineEdit* email_ = nullptr;
    ListaEmailsWidget* sugestoesEmail_;
    LoadWidget* loading_;
    QLabel* loadingText_;
};
