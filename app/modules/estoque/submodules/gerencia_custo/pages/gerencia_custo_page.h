#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

class ButtonWidget;
class EntradaStore;
class GerenciaCustoController;
class GerenciaCustoLargePage;
class GerenciaCustoModel;
class GerenciaCustoSmallPage;
class QStackedWidget;

// "Gerência de custo": the entry's products with their costs, margins and sale prices, as a
// table on a window wider than 700 and as a list with a keypad dialog below that; the
// "Filtros" drawer; the main button ("Classificação fiscal" or "Finalizar"), which asks about
// margins not above zero and for a supervisor when the operator may not change prices, then
// goes on to the fiscal classification or finishes the entry, and closes answering the
// finished entry. Leaving after an edit asks first.
class GerenciaCustoPage : public QWidget {
    Q_OBJECT
public:
    GerenciaCustoPage(std::shared_ptr<GerenciaCustoController> controller, std::shared_ptr<EntradaStore> entrada,
                      QWidget* parent = nullptr);
    ~GerenciaCustoPage() override;

    GerenciaCustoController& controller() const { return *controller_; }
    GerenciaCustoModel* model() const { return model_; }
    GerenciaCustoLargePage* largePage() const { return large_; }
    GerenciaCustoSmallPage* smallPage() const { return small_; }
    // Whether the table is what shows.
    bool larga() const;

    QCoro::Task<> continuar();
    QCoro::Task<> informarPrecoVenda(int row);
    QCoro::Task<> mostrarProdutosIguais(int row);
    void abrirFiltros();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> carregar();
    QCoro::Task<> sair(bool didPop);
    void fechar(const QVariant& resultado);
    void atualizarBotao();

    std::shared_ptr<GerenciaCustoController> controller_;
    std::shared_ptr<EntradaStore> entrada_;
    GerenciaCustoModel* model_;
    QStackedWidget* corpo_;
    GerenciaCustoLargePage* large_;
    GerenciaCustoSmallPage* small_;
    ButtonWidget* botao_;
    bool iniciado_ = false;
    bool fechada_ = false;
    bool continuando_ = false;
};
