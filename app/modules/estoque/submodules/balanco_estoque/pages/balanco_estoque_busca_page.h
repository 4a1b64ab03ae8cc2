#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_busca_controller.h"

class DefaultListView;
class FiltroPeriodoController;
class FiltroVariasOpcoesController;
class FiltrosWidget;
class LoadWidget;
class QStackedWidget;
template <class T>
class DefaultListModel;

// "Balanços de estoque": the counts of the last three months in both statuses, newest first,
// each with its groups, status badge, date and operator. The filters (period, "Status") stand
// at the right on a large screen, else in the "Filtros" drawer; "Adicionar" starts a count and
// a tap opens one.
class BalancoEstoqueBuscaPage : public QWidget {
    Q_OBJECT
public:
    explicit BalancoEstoqueBuscaPage(std::shared_ptr<BalancoEstoqueBuscaController> controller, QWidget* parent = nullptr);

    BalancoEstoqueBuscaController& controller() const { return *controller_; }
    DefaultListView* lista() const { return lista_; }
    FiltroPeriodoController* periodo() const { return periodo_; }
    FiltroVariasOpcoesController* status() const { return status_; }

    QCoro::Task<> filtrar();
    QCoro::Task<> abrir(std::shared_ptr<BalancoEstoqueStore> balanco);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void mostrar();
    void abrirFiltros();
    QList<QWidget*> filtros();
    void arrumar();

    std::shared_ptr<BalancoEstoqueBuscaController> controller_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_;
    FiltroVariasOpcoesController* status_;
    QWidget* botaoFiltros_;
    FiltrosWidget* lateral_;
    QStackedWidget* corpo_;
    LoadWidget* carregando_;
    DefaultListView* lista_;
    DefaultListModel<std::shared_ptr<BalancoEstoqueStore>>* model_;
    QWidget* adicionar_;
};
