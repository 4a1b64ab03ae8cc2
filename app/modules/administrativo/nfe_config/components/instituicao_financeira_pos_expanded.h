#pragma once

#include <QCoroTask>

#include <memory>

#include "app/modules/administrativo/nfe_config/components/lista_editavel_expanded.h"

class MenuItemHabilitadoWidget;
class QCheckBox;
class QPushButton;

// "Informações POS": whether the counter asks for the card data when a card sale is finished,
// which of those data are required, and the financial institutions offered there, one of them
// the default. Every change goes to the controller and is stored by its save. With emission
// off the data asked for cannot be changed either.
class InstituicaoFinanceiraPOSExpanded : public ListaEditavelExpanded {
    Q_OBJECT
public:
    explicit InstituicaoFinanceiraPOSExpanded(std::shared_ptr<NfeConfigController> controller, QWidget* parent = nullptr);

    QCoro::Task<> adicionar();
    QCoro::Task<> editar(std::shared_ptr<InstituicaoFinanceiraStore> listada);
    QCoro::Task<> remover(std::shared_ptr<InstituicaoFinanceiraStore> listada);

private:
    void refresh();
    void rebuildRows();

    MenuItemHabilitadoWidget* habilitado_;
    QCheckBox* habilitar_;
    QCheckBox* instituicaoObrigatoria_;
    QCheckBox* bandeiraObrigatoria_;
    QCheckBox* autorizacaoObrigatoria_;
    QPushButton* adicionar_;
};
