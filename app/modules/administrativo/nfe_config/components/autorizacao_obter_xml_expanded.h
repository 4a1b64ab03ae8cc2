#pragma once

#include <QCoroTask>

#include <memory>

#include "app/modules/administrativo/nfe_config/components/lista_editavel_expanded.h"

class QLabel;
class QPushButton;

// "CPF/CNPJ autorizado a obter o XML": the list of CPF/CNPJ allowed to download the company's
// fiscal XML, edited through "CPF/CNPJ autorizado". Changes stay in the controller until the
// NF-e settings are saved.
class AutorizacaoObterXmlExpanded : public ListaEditavelExpanded {
    Q_OBJECT
public:
    explicit AutorizacaoObterXmlExpanded(std::shared_ptr<NfeConfigController> controller, QWidget* parent = nullptr);

    QCoro::Task<> adicionar();
    QCoro::Task<> editar(std::shared_ptr<AutorizacaoObterXmlStore> listada);
    QCoro::Task<> remover(std::shared_ptr<AutorizacaoObterXmlStore> listada);

private:
    void refresh();
    void rebuildRows();

    QPushButton* adicionar_;
    QLabel* vazio_;
};
