/*
 * Reduces the two forms of product record to the same four texts and builds the small widgets
 * around the search field. The labels and the register button are created without a parent, so
 * whoever receives them must place them in a layout or otherwise own them.
 */
#include "app/modules/produto/components/buscar_produto/buscar_produto_text_form_field.h"

#include <QStringList>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

ProdutoSugerido ProdutoSugerido::de(const ProdutoDto& produto) {
    return {produto.descricao,
            produto.prodGrupo.descricao,
            produto.prodSubgrupo.descricao,
            produto.codigosBarras.isEmpty() ? QString() : produto.codigosBarras.first().codigoBarra};
}

// This record holds the subgroup as an id, so its name is looked up among the subgroups of the
// product's group. Entries without a `base` have no id to compare and are passed over; with no
// match the name stays empty.
ProdutoSugerido ProdutoSugerido::de(const ProdutoPdv& produto) {
    QString subgrupo;
    for (const ProdSubgrupoDto& s : produto->prodGrupo().prodSubgrupos)
        if (s.base && s.base->id == produto->idSubgrupo) subgrupo = s.descricao;
    // The emptiness test must come before `first()`, which requires a list with at least one
    // element.
    return {produto->descricao,
            produto->prodGrupo().descricao,
            subgrupo,
            produto->codigosBarras.isEmpty() ? QString() : produto->codigosBarras.first()};
}

namespace buscar_produto_text_form_field {

QWidget* sugestao(const ProdutoSugerido& produto) {
    // The separator is written even when a name is missing: group "Bebidas" without a subgroup
    // shows "Bebidas - ".
    QStringList linhas{produto.descricao, produto.grupo + QStringLiteral(" - ") + produto.subgrupo};
    // Added only when present, so a product without barcodes takes two lines rather than ending in
    // a blank third.
    if (!produto.codigoBarras.isEmpty()) linhas << produto.codigoBarras;
    auto* rotulo = new QLabel(linhas.join(u'\n'));
    rotulo->setContentsMargins(12, 6, 12, 6);
    return rotulo;
}

QWidget* nenhum(bool textoVazio) {
    auto* rotulo = new QLabel(textoVazio ? QStringLiteral("Descrição ou código de barras do produto.")
                                         : QStringLiteral("Nenhum produto encontrado."));
    rotulo->setContentsMargins(12, 8, 12, 8);
    return rotulo;
}

QToolButton* botaoCadastrar() {
    auto* botao = new QToolButton;
    botao->setText(QStringLiteral("Cadastrar"));
    botao->setObjectName(QStringLiteral("Btn cadastrar produto"));
    botao->setAutoRaise(true);
    // Outside the fields' order: Tab goes from the search to the prices.
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

QToolButton* botaoRemover() {
    return AppBarWidget::iconButton(AppIcons::close(20, AppTheme::muted()), QStringLiteral("Remover"),
                                    QStringLiteral("Btn remover produto"));
}

}  // namespace buscar_produto_text_form_field
