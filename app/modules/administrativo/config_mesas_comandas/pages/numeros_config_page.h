#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/controllers/numeros_config_controller_base.h"

class GridConfigMesasComandas;
class QLabel;
class QToolButton;
class ScaffoldForm;

// The list of configured tables ("Mesas") or tabs ("Comandas"): the numbers as cards, and
// the actions that add and remove ranges and make the QR codes of a range. The edits are
// written on "Salvar"; leaving with edits asks first.
class NumerosConfigPage : public QWidget {
    Q_OBJECT
public:
    // `mesas`: the tables' words and colours, else the tabs'. `abrirCadastro`: the adding
    // dialog opens once the numbers are loaded.
    NumerosConfigPage(std::shared_ptr<NumerosConfigControllerBase> controller, bool mesas, bool abrirCadastro = false,
                      QWidget* parent = nullptr);

    NumerosConfigControllerBase& controller() const { return *controller_; }
    GridConfigMesasComandas* grid() const { return grid_; }

    QCoro::Task<> adicionar();
    QCoro::Task<> remover();
    QCoro::Task<> gerarQrcodes();

private:
    // The checks, the range and the files: the archive or picture to share, none when the
    // operator dismissed the range.
    QCoro::Task<std::optional<QString>> prepararQrcodes();
    QString palavra() const;  // "mesa" or "comanda"
    void refresh();

    std::shared_ptr<NumerosConfigControllerBase> controller_;
    bool mesas_;
    ScaffoldForm* scaffold_;
    GridConfigMesasComandas* grid_;
    QLabel* vazio_;
    QToolButton* remover_;
    QToolButton* qrCodes_;
};
