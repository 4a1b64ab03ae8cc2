#pragma once

#include <QCoroTask>

#include <QFrame>
#include <memory>

#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"

class ExpansionTileDefault;
class QLabel;
class QPushButton;
class QVBoxLayout;

// "CPF/CNPJ autorizado a obter o XML": the list of CPF/CNPJ allowed to download the company's
// fiscal XML, edited through "CPF/CNPJ autorizado". Changes stay in the controller until the
// NF-e settings are saved. With emission off the list can still be opened and emptied, but
// nothing can be added and the section stays open.
class AutorizacaoObterXmlExpanded : public QFrame {
    Q_OBJECT
public:
    explicit AutorizacaoObterXmlExpanded(std::shared_ptr<NfeConfigController> controller, QWidget* parent = nullptr);

    QCoro::Task<> adicionar();
    QCoro::Task<> editar(std::shared_ptr<AutorizacaoObterXmlStore> listada);
    QCoro::Task<> remover(std::shared_ptr<AutorizacaoObterXmlStore> listada);

private:
    void refresh();
    void rebuildRows();

    std::shared_ptr<NfeConfigController> controller_;
    ExpansionTileDefault* tile_;
    QPushButton* adicionar_;
    QLabel* vazio_;
    QWidget* linhas_;
    QVBoxLayout* linhasLayout_;
};
