#pragma once

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <memory>

#include "app/modules/estoque/submodules/nota_fiscal_compra/controllers/nota_fiscal_compra_controller.h"
#include "app/modules/produto/dtos/produto_dto.h"

class FiltroPeriodoController;
class FiltroProdutosController;
class FiltroVariasOpcoesController;
class LoadWidget;
class NotaFiscalCompraListaWidget;
class QStackedWidget;

// "Notas fiscais": the purchase invoices of the last three months (of `produtosFiltrados` when
// given) in every state, the "Filtros" drawer with the period, the products and the "Status"
// chips, and the list with its import bar; opened to pick an invoice (`returnSelectedItem`)
// it has no import bar and answers the tapped row.
class NotaFiscalCompraPage : public QWidget {
    Q_OBJECT
public:
    NotaFiscalCompraPage(std::shared_ptr<NotaFiscalCompraController> controller, bool returnSelectedItem,
                         QList<ProdutoDto> produtosFiltrados = {}, QWidget* parent = nullptr);
    ~NotaFiscalCompraPage() override;

    NotaFiscalCompraController& controller() const { return *controller_; }
    NotaFiscalCompraListaWidget* lista() const { return lista_; }
    FiltroPeriodoController* periodo() const { return periodo_; }
    FiltroVariasOpcoesController* status() const { return status_; }

    // Lists what the filters now hold.
    QCoro::Task<> filtrar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrirFiltros();
    QList<QWidget*> filtros();

    std::shared_ptr<NotaFiscalCompraController> controller_;
    QList<ProdutoDto> produtosFiltrados_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_;
    FiltroProdutosController* produtos_;
    FiltroVariasOpcoesController* status_;
    QStackedWidget* corpo_;
    LoadWidget* carregando_;
    NotaFiscalCompraListaWidget* lista_;
};
