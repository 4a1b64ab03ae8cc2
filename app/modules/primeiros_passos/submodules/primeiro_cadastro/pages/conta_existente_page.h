#pragma once

#include <QWidget>
#include <memory>

class FormWidget;
class LoadWidget;
class PrimeiroCadastroController;

// Brings onto this device a company that already has an account: the operator types its
// CPF or CNPJ and the account's data and e-mail verification follow.
class ContaExistentePage : public QWidget {
    Q_OBJECT
public:
    ContaExistentePage(std::shared_ptr<PrimeiroCadastroController> controller, QString title,
                       QWidget* parent = nullptr);

private:
    void ativarConta();

    std::shared_ptr<PrimeiroCadastroController> controller_;
    FormWidget* form_;
    LoadWidget* loading_;
};
