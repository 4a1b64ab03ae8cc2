#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class ButtonWidget;
class DefaultListView;
class DevolucaoFornecedorCadastroController;
class DevolucaoFornecedorItemStore;
class QCheckBox;
class QLabel;
class QStackedWidget;
class QToolButton;
template <class T>
class DefaultListModel;

// The return's supplier, additional information, lines with their links to purchase invoices,
// total and the buttons that save and issue. While the return can be edited the lines are
// ticked for the link actions and removed at their end; in the small layout it also offers the
// add panel or the documents.
class ListagemProdutosDevolucaoWidget : public QWidget {
    Q_OBJECT
public:
    using Linha = std::shared_ptr<DevolucaoFornecedorItemStore>;
    // What the screen runs for the panel's buttons, each showing its own failure.
    struct Acoes {
        std::function<void()> selecionarFornecedor;
        std::function<void()> personalizarInfCpl;
        std::function<void()> vincularChave;
        std::function<void()> vincularNFe;
        std::function<void()> desvincularNFe;
        std::function<void()> adicionarProduto;
        std::function<void()> notasFiscais;
        std::function<void()> salvar;
        std::function<void()> gerarNFe;
        std::function<void(Linha)> abrirItem;
    };

    ListagemProdutosDevolucaoWidget(DevolucaoFornecedorCadastroController* controller, Acoes acoes, QWidget* parent = nullptr);

    void setPequena(bool pequena);
    DefaultListView* lista() const { return lista_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void atualizar();
    // Shows the link actions as buttons, or folds them into one menu where they do not fit.
    void dobrarAcoes();

    QPointer<DevolucaoFornecedorCadastroController> controller_;
    Acoes acoes_;
    bool pequena_ = false;
    QLabel* fornecedor_;
    ButtonWidget* botaoFornecedor_;
    QLabel* infCpl_;
    ButtonWidget* personalizar_;
    QWidget* selecao_;
    QCheckBox* todos_;
    QList<ButtonWidget*> acoesLinha_;
    QToolButton* maisAcoes_;
    QStackedWidget* corpo_;
    DefaultListView* lista_;
    DefaultListModel<Linha>* model_;
    ButtonWidget* adicionar_;
    ButtonWidget* notas_;
    QLabel* total_;
    QWidget* botoes_;
};
