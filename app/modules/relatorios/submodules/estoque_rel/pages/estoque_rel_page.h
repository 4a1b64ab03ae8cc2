#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/estoque_rel/controllers/estoque_rel_controller.h"

class CardTotalizadoresWidget;
class ExportarButtonWidget;
class FiltroOrdenacaoController;
class LinhasRelatorioModel;
class ListagemFiltradaWidget;
class NumericUpDownFormFieldWidget;
class ProdGrupoService;
class ProdutoBuscaWidgetController;
class QStackedWidget;

// The stock report "Estoque de produtos": the filter panel (group and subgroup, the stock's
// lower and upper bound, the sort) beside the list on a wide screen, as a drawer on a narrow
// one that opens by itself; the total cost and total stock card and the export button under
// the list. Nothing is read until "Filtrar".
class EstoqueRelPage : public QWidget {
    Q_OBJECT
public:
    EstoqueRelPage(std::shared_ptr<EstoqueRelController> controller, std::shared_ptr<ProdGrupoService> grupos,
                   QWidget* parent = nullptr);

    EstoqueRelController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros(std::shared_ptr<ProdGrupoService> grupos);
    // Throws FormatException for a bound that is no number (a lone minus sign).
    EstoqueRelController::Filtros filtrosNaTela() const;
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<EstoqueRelController> controller_;
    bool iniciado_ = false;
    ProdutoBuscaWidgetController* produtoBusca_ = nullptr;
    FiltroOrdenacaoController* ordenacao_ = nullptr;
    NumericUpDownFormFieldWidget* estoqueMinimo_ = nullptr;
    NumericUpDownFormFieldWidget* estoqueMaximo_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    CardTotalizadoresWidget* totais_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};
