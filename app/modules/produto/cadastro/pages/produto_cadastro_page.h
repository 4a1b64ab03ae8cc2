#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

class AppController;
class BuscaWidget;
class CodigoProdutoBalancaEtiquetadoraExpanded;
class PontoImpressaoExpanded;
class ProdutoAutoatendimentoExpanded;
class ProdutoComplementosExpanded;
class ProdutoPlataformasVendaExpanded;
class ProdutoProducaoExpanded;
class ProdutoCodigosBarrasExpanded;
class ProdutoFiscalWidget;
class ProdutoFotosCadastroWidget;
class ProdutoMultissaborExpanded;
class QToolButton;
class ScaffoldForm;
class TextAreaFormFieldWidget;
class TextFormFieldWidget;

// What a refused change of an edited product's price or stock asks a supervisor, the price
// first and the stock second.
struct PermissaoAlteracaoProduto {
    QString mensagem;
    QString textoPermissao;
    QString detalhes;
    // "o preço de venda" and "a quantidade de estoque", as the refusal names them.
    QString alteracoes;
};

// The product form ("Produto"): photos, description, unit, group and subgroup, stock and
// prices, barcodes, print point and, for a legal entity, the fiscal section. A new product
// can start as a clone of another one.
class ProdutoCadastroPage : public QWidget {
    Q_OBJECT
public:
    ProdutoCadastroPage(std::shared_ptr<ProdutoCadastroController> controller, AppController& app,
                        std::optional<ProdutoDto> produto, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }
    ProdutoCadastroController& controller() const { return *controller_; }

    // None when neither the price (to the cent) nor the stock (to its decimals) changed.
    static std::optional<PermissaoAlteracaoProduto> permissaoAlteracao(const ProdutoDto& aberto, const ProdutoStore& editado);
    // "Na venda para consumidor final com produto de produção própria ...", the refusal's details.
    static QString detalhesCsosnInvalido();

private:
    void preencherCampos();
    QCoro::Task<> clonar();
    QCoro::Task<bool> validarPermissao();
    QCoro::Task<bool> confirmarExclusao();
    QCoro::Task<> escolherGrupo();
    void ligarProduto();

    std::shared_ptr<ProdutoCadastroController> controller_;
    AppController& app_;
    std::optional<ProdutoDto> produto_;
    ScaffoldForm* scaffold_ = nullptr;
    QToolButton* clonar_ = nullptr;
    ProdutoFotosCadastroWidget* fotos_ = nullptr;
    TextFormFieldWidget* descricao_ = nullptr;
    TextAreaFormFieldWidget* descricaoDetalhada_ = nullptr;
    BuscaWidget* unidade_ = nullptr;
    BuscaWidget* grupo_ = nullptr;
    BuscaWidget* subgrupo_ = nullptr;
    TextFormFieldWidget* estoque_ = nullptr;
    TextFormFieldWidget* estoqueMinimo_ = nullptr;
    TextFormFieldWidget* precoCusto_ = nullptr;
    TextFormFieldWidget* outrosCustos_ = nullptr;
    TextFormFieldWidget* margem_ = nullptr;
    TextFormFieldWidget* precoVenda_ = nullptr;
    ProdutoMultissaborExpanded* multissabor_ = nullptr;
    ProdutoCodigosBarrasExpanded* codigosBarras_ = nullptr;
    ProdutoComplementosExpanded* complementos_ = nullptr;
    ProdutoPlataformasVendaExpanded* plataformas_ = nullptr;
    CodigoProdutoBalancaEtiquetadoraExpanded* balanca_ = nullptr;
    ProdutoAutoatendimentoExpanded* autoatendimento_ = nullptr;
    PontoImpressaoExpanded* pontoImpressao_ = nullptr;
    ProdutoProducaoExpanded* producao_ = nullptr;
    ProdutoFiscalWidget* fiscal_ = nullptr;
};
