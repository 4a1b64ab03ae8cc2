#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/modules/produto/submodules/prod_composicao/enums/enum_tipo_produto_composicao.h"
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/dtos/prod_multissabor_dto.h"
#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/modules/produto/submodules/prod_unidade/dtos/prod_unidade_dto.h"

class ProdutoDto;

// A product as the sales counter lists, finds and sells it: what its tile shows, what its
// search and barcodes find it by and what a sale line takes of it, a fraction of the whole
// record's size. The products of one unit or group share its record. Whoever needs the rest
// (times, fiscal data, platform prices) reads the product by id.
class ProdutoPdvDto {
public:
    QString id;
    QString descricao;
    double precoVenda = 0;
    double precoCusto = 0;
    // A percentage added on the cost price.
    double outrosCustos = 0;
    // Mark-up percentage over the total cost.
    double margem = 0;
    double qtdEstoque = 0;
    EnumTipoProdutoComposicao tipoProdutoComposicao = EnumTipoProdutoComposicao::normal;
    // Present exactly when the product is multi-flavour; its flavours are read when first sold.
    std::optional<ProdMultissaborDto> multissabor;
    std::optional<qint64> codigoProdutoBalancaEtiquetadora;
    std::shared_ptr<const ProdUnidadeDto> unidade;
    std::shared_ptr<const ProdGrupoDto> grupo;
    QString idSubgrupo;
    // Empty for a product without a print point.
    QString idPontoImpressao;
    // The codes of its live barcodes.
    QStringList codigosBarras;

    // The unit and the group; empty records while none is set.
    const ProdUnidadeDto& prodUnidade() const;
    const ProdGrupoDto& prodGrupo() const;

    // What the counter carries of a whole record: its live barcodes only.
    static ProdutoPdvDto de(const ProdutoDto& produto);
};

// A loaded product as the counter's lists hold it.
using ProdutoPdv = std::shared_ptr<ProdutoPdvDto>;
