#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/estoque_balanco/controllers/estoque_balanco_controller.h"

class BalancoTotaisWidget;
class ExportarButtonWidget;
class FiltroPeriodoController;
class LinhasRelatorioModel;
class ListagemFiltradaWidget;
class ProdutoSelectWidgetController;
class QStackedWidget;

// The stock-count report "Balanço de estoque": the filter panel (period, today at first, and
// one product) beside the list on a wide screen, as a drawer on a narrow one that opens by
// itself; the losses and surpluses card and the export button under the list. Nothing is read
// until "Filtrar".
class EstoqueBalancoPage : public QWidget {
    Q_OBJECT
public:
    explicit EstoqueBalancoPage(std::shared_ptr<EstoqueBalancoController> controller, QWidget* parent = nullptr);

    EstoqueBalancoController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<EstoqueBalancoController> controller_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    ProdutoSelectWidgetController* produto_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    BalancoTotaisWidget* totais_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};
