#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/controllers/devolucao_fornecedor_rel_controller.h"

class ExportarButtonWidget;
class FiltroPeriodoController;
class FornecedorBuscaWidgetController;
class LinhasRelatorioModel;
class ListagemFiltradaWidget;
class QStackedWidget;

// The supplier returns report "Devolução para fornecedor": the filter panel (period, the last
// three months at first; supplier) beside the list on a wide screen, as a drawer on a narrow one
// that opens by itself; the count and total card and the export button under the list. Nothing
// is read until "Filtrar".
class DevolucaoFornecedorRelPage : public QWidget {
    Q_OBJECT
public:
    explicit DevolucaoFornecedorRelPage(std::shared_ptr<DevolucaoFornecedorRelController> controller, QWidget* parent = nullptr);

    DevolucaoFornecedorRelController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<DevolucaoFornecedorRelController> controller_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    FornecedorBuscaWidgetController* fornecedor_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};
