#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_busca_controller.h"

class DefaultListView;
class FiltroNumericoController;
class FiltroPeriodoController;
class FiltrosWidget;
class FornecedorBuscaWidgetController;
class LoadWidget;
class QStackedWidget;
template <class T>
class DefaultListModel;

// "Devolução fornecedor": the returns of the last three months, newest first, each with its
// supplier, date, documents, operator and total. The filters (period, supplier, the NF-e's
// number and series) stand at the right on a large screen, else in the "Filtros" drawer, and
// keep their values while the page lives; "Adicionar" starts a return and a tap opens one.
class DevolucaoFornecedorPage : public QWidget {
    Q_OBJECT
public:
    explicit DevolucaoFornecedorPage(std::shared_ptr<DevolucaoFornecedorBuscaController> controller, QWidget* parent = nullptr);

    DevolucaoFornecedorBuscaController& controller() const { return *controller_; }
    DefaultListView* lista() const { return lista_; }
    FiltroPeriodoController* periodo() const { return periodo_; }
    FiltroNumericoController* numero() const { return numero_; }
    FiltroNumericoController* serie() const { return serie_; }
    FornecedorBuscaWidgetController* fornecedor() const { return fornecedor_; }

    QCoro::Task<> filtrar();
    QCoro::Task<> adicionar();
    QCoro::Task<> abrir(DevolucaoFornecedorSimpleDto linha);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void mostrar();
    void abrirFiltros();
    QList<QWidget*> filtros();
    void arrumar();

    std::shared_ptr<DevolucaoFornecedorBuscaController> controller_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_;
    FornecedorBuscaWidgetController* fornecedor_;
    FiltroNumericoController* serie_;
    FiltroNumericoController* numero_;
    QWidget* botaoFiltros_;
    FiltrosWidget* lateral_;
    // The filters' drawer while it is open.
    QPointer<FiltrosWidget> gaveta_;
    QStackedWidget* corpo_;
    LoadWidget* carregando_;
    DefaultListView* lista_;
    DefaultListModel<DevolucaoFornecedorSimpleDto>* model_;
    // The most lines under the date any row shown has: every row keeps room for them.
    int linhasReservadas_ = 0;
    QWidget* adicionar_;
};
