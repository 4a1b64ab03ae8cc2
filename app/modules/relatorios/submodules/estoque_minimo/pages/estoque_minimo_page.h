#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/estoque_minimo/controllers/estoque_minimo_controller.h"

class ExportarButtonWidget;
class LinhasRelatorioModel;
class ListagemFiltradaWidget;

// The minimum-stock report "Estoque mínimo": no filters; the list is read when the screen
// opens, a row opens the product's form, and the export button floats under the list.
class EstoqueMinimoPage : public QWidget {
    Q_OBJECT
public:
    explicit EstoqueMinimoPage(std::shared_ptr<EstoqueMinimoController> controller, QWidget* parent = nullptr);

    EstoqueMinimoController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> carregar();
    QCoro::Task<> abrirProduto(int linha);
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<EstoqueMinimoController> controller_;
    bool iniciado_ = false;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};
