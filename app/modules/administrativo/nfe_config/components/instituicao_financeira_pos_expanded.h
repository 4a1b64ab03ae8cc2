#pragma once

#include <QCoroTask>

#include <QFrame>
#include <memory>

#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"

class ExpansionTileDefault;
class MenuItemHabilitadoWidget;
class QCheckBox;
class QPushButton;
class QVBoxLayout;

// "Informações POS": whether the counter asks for the card data when a card sale is finished,
// which of those data are required, and the financial institutions offered there, one of them
// the default. Every change goes to the controller and is stored by its save. With emission
// off only the list's rows can still be opened and removed, and the section stays open.
class InstituicaoFinanceiraPOSExpanded : public QFrame {
    Q_OBJECT
public:
    explicit InstituicaoFinanceiraPOSExpanded(std::shared_ptr<NfeConfigController> controller, QWidget* parent = nullptr);

    QCoro::Task<> adicionar();
    QCoro::Task<> editar(std::shared_ptr<InstituicaoFinanceiraStore> listada);
    QCoro::Task<> remover(std::shared_ptr<InstituicaoFinanceiraStore> listada);

private:
    void refresh();
    void rebuildRows();

    std::shared_ptr<NfeConfigController> controller_;
    ExpansionTileDefault* tile_;
    MenuItemHabilitadoWidget* habilitado_;
    QCheckBox* habilitar_;
    QCheckBox* instituicaoObrigatoria_;
    QCheckBox* bandeiraObrigatoria_;
    QCheckBox* autorizacaoObrigatoria_;
    QPushButton* adicionar_;
    QVBoxLayout* linhasLayout_;
};
