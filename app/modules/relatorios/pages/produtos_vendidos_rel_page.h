#pragma once

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "app/modules/relatorios/components/card_totalizadores_widget.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/modules/relatorios/controllers/produtos_vendidos_rel_controller.h"

class AppController;
class ClienteBuscaWidgetController;
class DispositivoBuscaWidgetController;
class DispositivoClienteService;
class ExportarButtonWidget;
class FiltroOpcoesChipController;
class FiltroOrdenacaoController;
class FiltroPeriodoController;
class ListagemFiltradaWidget;
class OperadorBuscaWidgetController;
class ProdGrupoService;
class ProdutoBuscaWidgetController;
class QStackedWidget;

// The screen of a report of the products sold: the filter panel (period, today at first; group
// and subgroup; customer; operator; device; the cost, where the report has one; sort) beside the
// list on a wide screen, as a drawer that opens by itself on a narrow one; the notes, one row per
// product, the totals card and the export button. Nothing is read until "Filtrar".
class ProdutosVendidosRelPage : public QWidget {
    Q_OBJECT
public:
    struct Opcoes {
        QString titulo;
        QString chave;
        QStringList notas;
        // Over the rows' right column.
        QString cabecalhoValor;
        QString chaveLista;
        // The sort choices in their order.
        QList<std::pair<QString, ProdutosVendidosRelController::Ordenacao>> ordenacoes;
        // The "Custo" chips: "Vendido" (the lines' cost) or "Atual" (the products' cost today).
        bool escolheCusto = false;
        std::function<LinhaRelatorio(const VendaPorProdutoDto&)> linha;
        CardTotalizadoresWidget::Par esquerda;
        CardTotalizadoresWidget::Par direita;
        // The card's left and right values for the rows listed.
        std::function<std::pair<QString, QString>()> totais;
    };

    ProdutosVendidosRelPage(std::shared_ptr<ProdutosVendidosRelController> controller, Opcoes opcoes, AppController* app,
                            std::shared_ptr<ProdGrupoService> grupos, std::shared_ptr<DispositivoClienteService> dispositivos,
                            QWidget* parent = nullptr);

    ProdutosVendidosRelController& controller() const { return *controller_; }

    // "Estoque: " or "Qtd.: " style texts: the quantity with its decimals and the unit.
    static QString quantidade(double valor, int casas, const QString& unidade);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros(std::shared_ptr<ProdGrupoService> grupos, std::shared_ptr<DispositivoClienteService> dispositivos);
    ProdutosVendidosRelController::Filtros filtrosNaTela() const;
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<ProdutosVendidosRelController> controller_;
    Opcoes o_;
    AppController* app_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    ProdutoBuscaWidgetController* produto_ = nullptr;
    ClienteBuscaWidgetController* cliente_ = nullptr;
    OperadorBuscaWidgetController* operador_ = nullptr;
    DispositivoBuscaWidgetController* dispositivo_ = nullptr;
    FiltroOpcoesChipController* custo_ = nullptr;
    FiltroOrdenacaoController* ordenacao_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    CardTotalizadoresWidget* totais_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};
