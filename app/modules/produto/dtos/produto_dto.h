#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"
#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_pis_cofins_dto.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/modules/produto/dtos/origem_mercadoria_dto.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"
#include "app/modules/produto/submodules/prod_cod_barras/dtos/prod_cod_barras_dto.h"
#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"
#include "app/modules/produto/submodules/prod_composicao/enums/enum_tipo_produto_composicao.h"
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/dtos/prod_multissabor_dto.h"
#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/modules/produto/submodules/prod_preco_plataforma/dtos/prod_preco_plataforma_dto.h"
#include "app/modules/produto/submodules/prod_subgrupo/dtos/prod_subgrupo_dto.h"
#include "app/modules/produto/submodules/prod_unidade/dtos/prod_unidade_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// A product of the catalogue as a plain record, with what hangs on it. Copies share
// nothing mutable: lists and nested records are values.
class ProdutoDto : public IBaseDto {
public:
    QString descricao;
    ProdUnidadeDto prodUnidade;
    ProdGrupoDto prodGrupo;
    ProdSubgrupoDto prodSubgrupo;
    double precoCusto = 0;
    // A percentage added on the cost price.
    double outrosCustos = 0;
    // Mark-up percentage over the total cost.
    double margem = 0;
    double precoVenda = 0;
    // Read only: a product's own save never writes it; stock moves through its triggers.
    double qtdEstoque = 0;
    double qtdEstoqueMinimo = 0;
    QList<ProdCodBarrasDto> codigosBarras;
    bool producaoPropria = false;
    bool produtoFinanceiro = false;
    // Adjustments made with this edit of the product; the caller writes them.
    QList<ProdAjusteEstoqueDto> ajustesEstoques;
    std::optional<SituacaoTributariaIcmsDto> sitTribIcms;
    double pRedBcEfetIcms = 0;
    double pAliqEfetIcms = 0;
    std::optional<SituacaoTributariaPisCofinsDto> sitTribPisCofins;
    QString ncm;
    QString exTipi;
    QString cest;
    QString cBenef;
    QString cClassTrib;
    std::optional<double> pIbsUf;
    std::optional<double> pRedAliqIbsUf;
    std::optional<double> pCbs;
    std::optional<double> pRedAliqCbs;
    // Required for saving.
    std::optional<OrigemMercadoriaDto> origemMercadoria;
    // Add-on groups edited together with the product; the caller writes them.
    QList<ProdComplementoDto> complementos;
    // Assigned on the first save when absent.
    std::optional<qint64> codigoProduto;
    bool vendidoNoIFood = false;
    QString idProdutoIFood;
    bool vendidoNoCatalogo = false;
    bool exibidoNoMenuDigital = false;
    bool exibidoNoAutoatendimento = false;
    QString descricaoDetalhada;
    // Present exactly when the product is multi-flavour.
    std::optional<ProdMultissaborDto> multissabor;
    EnumTipoProdutoComposicao tipoProdutoComposicao = EnumTipoProdutoComposicao::normal;
    QList<ProdPrecoPlataformaDto> precosPlataformas;
    std::optional<PontoImpressaoConfigDto> pontoImpressao;
    // At most six characters; generated codes run from 1 to 999999.
    std::optional<qint64> codigoProdutoBalancaEtiquetadora;
    bool codigoProdutoBalancaEtiquetadoraHabilitado = false;
    QString ingredientes;
    QString modoPreparo;
    bool controleEstoqueProdutoCatalogoOnlineHabilitado = false;
    bool avisoEscassezProdutoCatalogoOnlineHabilitado = false;
    bool controleEstoqueProdutoMenuDigitalHabilitado = false;

    // A product being created: nothing filled, composition normal.
    static ProdutoDto novo();

    // Decimal places for the stock quantity: the quantity's own or the unit's, whichever is
    // larger, at most 4.
    int numeroCasasDecimaisEstoque() const;
    int calcularNumeroCasasDecimaisEstoque(double quantidade) const;
    // The same rule for a quantity of a product whose unit has `casasDaUnidade`.
    static int casasDecimaisEstoque(double quantidade, std::optional<int> casasDaUnidade);

    // The platform's own price when the product has one (deleted or not), else precoVenda.
    double precoIFood() const { return precoNaPlataforma(EnumPlataformaVenda::iFood); }
    double precoMenuDigital() const { return precoNaPlataforma(EnumPlataformaVenda::menuDigital); }
    double precoCatalogoOnline() const { return precoNaPlataforma(EnumPlataformaVenda::catalogoOnline); }

    ProdutoDto clone() const { return *this; }

private:
    double precoNaPlataforma(EnumPlataformaVenda plataforma) const;
};

// Every member, its nested records too, moves as its bytes (Qt's texts, times and lists,
// optionals and plain values, no pointer into the record itself), so a list of a whole
// catalogue grows without moving each product member by member.
Q_DECLARE_TYPEINFO(ProdutoDto, Q_RELOCATABLE_TYPE);

// A product's stock as setting it to a counted quantity needs it: far lighter than the whole
// record, for reads of thousands of products.
struct ProdutoEstoqueDto {
    double qtdEstoque = 0;
    std::optional<int> casasDecimaisUnidade;

    // As ProdutoDto::numeroCasasDecimaisEstoque.
    int numeroCasasDecimaisEstoque() const { return ProdutoDto::casasDecimaisEstoque(qtdEstoque, casasDecimaisUnidade); }
};
