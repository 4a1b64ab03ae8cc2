#pragma once

#include <QCoroTask>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <functional>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/stores/produto_selecionar_store.h"
#include "app/modules/produto/submodules/prod_preco_plataforma/enums/enum_plataforma_venda.h"

class QWidget;

using ProdutosSelecionar = QList<std::shared_ptr<ProdutoSelecionarStore>>;
// What the multi-selection page hands its caller on "Salvar": every loaded row with its tick
// and opening tick; OperationCanceledException keeps the page open silently.
using ProdutoSelecionarOnSave = std::function<QCoro::Task<>(ProdutosSelecionar linhas)>;

// What a feature hands the product multi-selection: its texts, the rows to open ticked
// (matched by product id), which products it never offers and which price the rows show.
struct ProdutoSelecionarDto {
    QString titulo;
    QString subtitulo;
    ProdutosSelecionar produtosSelecionados{};
    // Besides those, the rows whose product answers true open ticked (a flag of the product's
    // own); none: only those.
    std::function<bool(const ProdutoDto&)> marcadoPorProduto{};
    // The product being edited, when the page serves the product form.
    std::optional<ProdutoDto> produto{};
    // False: only products of composition type normal are offered.
    bool incluirProdutosCompostos = false;
    // Never offered, by id; none means none.
    std::optional<QList<ProdutoDto>> produtosIgnorados{};
    // Never offered either: the ids alone, for a feature that leaves most of the catalogue out.
    QSet<QString> idsIgnorados{};
    // Whose price the rows show; none: the sale price.
    std::optional<EnumPlataformaVenda> plataformaVenda{};
    // Multi-flavour rows show their price and stock as the others do, not "Multissabor".
    bool precoDoMultissabor = false;
    // What the check mark goes on with over the page once the save succeeded and before the
    // page leaves (a question, and the work it leads to); its failure is shown and keeps the
    // page, as a failed save does.
    std::function<QCoro::Task<>(QWidget* pagina)> aposSalvar{};

    // The row's price as money: the platform's own price when it has one, else the sale price.
    QString preco(const ProdutoSelecionarStore& linha) const;
};

// The products of the rows whose tick changed, each given its new tick by `marcar`: what a
// feature stores when the multi-selection saves.
QList<ProdutoDto> produtosModificados(const ProdutosSelecionar& linhas, const std::function<void(ProdutoDto&, bool)>& marcar);

Q_DECLARE_METATYPE(ProdutoSelecionarDto)
Q_DECLARE_METATYPE(ProdutoSelecionarOnSave)
