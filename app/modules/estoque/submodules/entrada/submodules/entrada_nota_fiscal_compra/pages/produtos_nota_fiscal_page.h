#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/produto_nota_fiscal_widget.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produtos_nota_fiscal_controller.h"

class AppController;
class ListagemProdutosNotaFiscalWidget;
class LoadWidget;
class QStackedWidget;
class QToolButton;

// "Nota fiscal": the lines of a purchase invoice's stock entry. Wider than 700 it shows the
// list beside the product card of the selected line (the first one at first); narrower, the
// list alone, a tap opening the line's card as a dialog. Its bar shares the invoice's XML and
// deletes the invoice; "Gerência de custos" hands the entry on, and the page closes once the
// entry was finished there. Going back asks first while the card holds unsaved changes, and
// answers false.
class ProdutosNotaFiscalPage : public QWidget {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<ProdutosNotaFiscalController> controller;
        // A new controller for each card, dropped with it.
        std::function<std::shared_ptr<ProdutoNotaFiscalController>()> produtoController;
        ProdutoNotaFiscalWidget::Seletores seletores;
        // The logged-in operator, asked for before a deletion takes the entry's stock back.
        AppController* app = nullptr;
    };

    static constexpr int kLarguraLarga = 700;

    ProdutosNotaFiscalPage(Dependencias dependencias, QString idNotaFiscal, QWidget* parent = nullptr);

    ProdutosNotaFiscalController& controller() const { return *d_.controller; }
    bool layoutLargo() const { return largo_; }
    ListagemProdutosNotaFiscalWidget* lista() const;
    // The card beside the list; null in the narrow layout and with no line selected.
    ProdutoNotaFiscalWidget* painel() const { return painel_; }

    // "Gerência de custos": the entry goes on once every line is tied and has a quantity.
    QCoro::Task<> gerenciaCustos();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* construirLargo();
    void escolherLayout();
    void mostrarSelecionado();
    ProdutoNotaFiscalWidget::Opcoes opcoesDoCard(bool dialogo);
    QCoro::Task<> carregar();
    QCoro::Task<> compartilhar();
    QCoro::Task<> excluir();
    QCoro::Task<> voltar();

    Dependencias d_;
    QString idNotaFiscal_;
    bool iniciado_ = false;
    bool largo_ = true;
    QStackedWidget* corpo_;
    LoadWidget* carregando_;
    ListagemProdutosNotaFiscalWidget* listaLarga_;
    ListagemProdutosNotaFiscalWidget* listaPequena_;
    QStackedWidget* lado_;
    QPointer<ProdutoNotaFiscalWidget> painel_;
    QToolButton* compartilhar_;
    QToolButton* excluir_;
};
