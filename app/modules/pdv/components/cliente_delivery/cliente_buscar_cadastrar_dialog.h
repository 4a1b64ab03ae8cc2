#pragma once

#include <QCoroTask>
#include <memory>

class QWidget;
class VendaClienteStore;

// "Cliente não cadastrado": the typed customer's name, phone, CPF and CNPJ (only those given),
// with "BUSCAR" to look for the registered customer and "CADASTRAR" to register this one.
class ClienteBuscarCadastrarDialog {
public:
    // True for "BUSCAR"; false for "CADASTRAR" or any other way out.
    static QCoro::Task<bool> show(QWidget* context, std::shared_ptr<VendaClienteStore> cliente);
};
