#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produto_nota_fiscal_controller.h"

class BuscaWidget;
class FormWidget;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class TextFormFieldWidget;

// The product card of one invoice line. Untied, it offers "Cadastrar produto" (a form
// prefilled from the line) and "Selecionar produto cadastrado" (the product search); tied, it
// shows the product, "Desvincular produto" and "Qtd. recebida", the quantity that arrived in
// the product's own unit. In a pane its "CANCELAR" and "Salvar" show while something changed;
// as a dialog ("Produto") its bar closes it and saves. It tells `onEditing` whether it holds
// unsaved changes (false once it goes) and `onUpdate` of a line it changed.
class ProdutoNotaFiscalWidget : public QWidget {
    Q_OBJECT
public:
    // The searches the card opens; each answers the chosen record, none when left.
    struct Seletores {
        // Shows the line's description as the item being matched.
        std::function<QCoro::Task<std::optional<ProdutoDto>>(QString descricao)> produto;
        std::function<QCoro::Task<std::optional<ProdGrupoDto>>()> grupo;
        std::function<QCoro::Task<std::optional<ProdSubgrupoDto>>(const ProdGrupoDto& grupo)> subgrupo;
        std::function<QCoro::Task<std::optional<ProdUnidadeDto>>()> unidade;
    };
    struct Opcoes {
        std::shared_ptr<ProdutoNotaFiscalController> controller;
        Seletores seletores;
        bool dialogo = false;
        std::function<void(const EntradaItemStore& item)> onUpdate;
        std::function<void(bool editando)> onEditing;
    };

    ProdutoNotaFiscalWidget(std::shared_ptr<EntradaItemStore> item, Opcoes opcoes, QWidget* parent = nullptr);
    ~ProdutoNotaFiscalWidget() override;

    ProdutoNotaFiscalController& controller() const { return *opcoes_.controller; }

    // Opens the card of `item` as a full-window dialog; ends when it closes.
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<EntradaItemStore> item, Opcoes opcoes);

private:
    QWidget* painelNaoEncontrado();
    void construirFormulario();
    void atualizar();
    void preencherCampos();
    void fechar();

    // Runs `acao` under the waiting dialog with `mensagem`; false (the failure shown) when it
    // failed.
    QCoro::Task<bool> executar(QString mensagem, std::function<QCoro::Task<>()> acao);
    QCoro::Task<> cadastrar();
    QCoro::Task<> selecionarProduto();
    QCoro::Task<> desvincular();
    QCoro::Task<> salvar();
    void cancelar();
    QCoro::Task<> escolherGrupo();
    QCoro::Task<> escolherSubgrupo();
    QCoro::Task<> escolherUnidade();

    std::shared_ptr<EntradaItemStore> item_;
    Opcoes opcoes_;
    QStackedWidget* faces_;
    QLabel* descricaoNaoEncontrado_;
    QWidget* formulario_ = nullptr;
    QVBoxLayout* colunaFormulario_;
    FormWidget* form_ = nullptr;
    TextFormFieldWidget* descricao_ = nullptr;
    BuscaWidget* grupo_ = nullptr;
    BuscaWidget* subgrupo_ = nullptr;
    BuscaWidget* unidade_ = nullptr;
    TextFormFieldWidget* quantidade_ = nullptr;
    QLabel* unidadeNf_ = nullptr;
    QLabel* quantidadeNf_ = nullptr;
    QWidget* comandos_ = nullptr;
    QWidget* salvarDialogo_ = nullptr;
    // What the form was built for: the option and whether the product is registered.
    std::optional<std::pair<ProdutoNotaFiscalController::Opcao, bool>> construidoPara_;
    int casasDecimais_ = -1;
    bool editando_ = false;
};
