/*
 * Puts three platform rows into one collapsible section and connects each to the shared
 * controller. `opcoesDaPlataforma` supplies the callbacks the rows have in common, and the
 * constructor adds the stock and scarcity ones where a platform has them. A tick in a row goes to
 * the controller, whose change signals lead to `atualizar`, and that refreshes every row and the
 * section's own visibility. No product value is kept here; each refresh asks the controller again.
 */
#include "app/modules/produto/cadastro/components/plataformas/produto_plataformas_venda_expanded.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/components/nota_pequena.h"
#include "app/modules/produto/cadastro/components/plataformas/integracoes_widget.h"
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace {

// What every platform row reads and does: whether the store set the platform up, whether the
// product is offered there, and its own price there, allowed for a single-flavour product.
IntegracoesWidget::Opcoes opcoesDaPlataforma(const std::shared_ptr<ProdutoCadastroController>& c, const QString& titulo,
                                             EnumPlataformaVenda plataforma, bool (ProdutoCadastroController::*configurada)() const,
                                             bool (ProdutoStore::*vendido)() const,
                                             void (ProdutoCadastroController::*setVendido)(std::optional<bool>)) {
    // Every callback holds its own shared_ptr to the controller, so the controller lives at least
    // as long as the rows do. The product is fetched through it on each call and never captured,
    // so a product replaced in the controller is picked up at the next refresh.
    IntegracoesWidget::Opcoes o;
    o.titulo = titulo;
    // The platforms differ only in which members answer these questions, so those come in as
    // member pointers and are called on the current controller or product.
    o.mostrar = [c, configurada] { return (c.get()->*configurada)(); };
    o.vendido = [c, vendido] { return (c->produto().get()->*vendido)(); };
    // The form is marked as changed here, after the value is set. The row calls this only for a
    // real toggle, as its own refresh blocks the signal.
    o.onVendido = [c, setVendido](bool v) {
        (c.get()->*setVendido)(v);
        c->setFormChanged(true);
    };
    // For a multi-flavour product this is false, which hides the price row and also switches off
    // the price check in the row's validator.
    o.precoDiferentePermitido = [c] { return !c->produto()->multissaborHabilitado(); };
    o.usarPrecoDiferente = [c, plataforma] { return c->usarPrecoDiferente(plataforma); };
    o.onUsarPrecoDiferente = [c, plataforma](bool v) { c->setUsarPrecoDiferente(plataforma, v); };
    o.precoTexto = [c, plataforma] { return c->precoPlataformaTexto(plataforma); };
    o.onPreco = [c, plataforma](const QString& t) { c->setPrecoDiferentePlataforma(t, plataforma); };
    return o;
}

}  // namespace

ProdutoPlataformasVendaExpanded::ProdutoPlataformasVendaExpanded(std::shared_ptr<ProdutoCadastroController> controller,
                                                                 QWidget* parent)
    : ExpansionTileDefault({.icon = AppIcons::share(24, AppTheme::onSurface()),
                            .title = QStringLiteral("Plataformas de venda"),
                            .leftBorderWidth = 3,
                            .leftBorderColor = AppTheme::lightGrey(),
                            .key = QStringLiteral("Plataformas de venda")},
                           parent),
      controller_(std::move(controller)) {
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(16, 0, 16, 8);
    coluna->addWidget(notaPequena(QStringLiteral("Compartilhe este produto com outras plataformas de venda.")));
    // The `controller` parameter was moved from in the initialiser list and is empty by now, so
    // the copy for the callbacks is taken from the member.
    auto c = controller_;
    const auto naoMultissabor = [c] { return !c->produto()->multissaborHabilitado(); };

    // The stock and scarcity callbacks stay empty for this platform, and the row reads an empty
    // callback as false, so neither box appears.
    IntegracoesWidget::Opcoes iFood = opcoesDaPlataforma(c, QStringLiteral("iFood"), EnumPlataformaVenda::iFood,
                                                         &ProdutoCadastroController::iFoodConfigurado,
                                                         &ProdutoStore::vendidoNoIFood, &ProdutoCadastroController::setVendidoNoIFood);
    iFood_ = new IntegracoesWidget(iFood);
    coluna->addWidget(iFood_);
    // This note belongs to the section and not to the row, so `atualizar` has to show and hide it
    // itself.
    notaMultissaborIFood_ =
        notaPequena(QStringLiteral("O preço de venda do multissabor no iFood será considerado \"Maior preço\"."));
    coluna->addWidget(notaMultissaborIFood_);

    IntegracoesWidget::Opcoes catalogo = opcoesDaPlataforma(
        c, QStringLiteral("Catálogo Online"), EnumPlataformaVenda::catalogoOnline, &ProdutoCadastroController::catalogoOnlineAtivado,
        &ProdutoStore::vendidoNoCatalogo, &ProdutoCadastroController::setVendidoNoCatalogo);
    catalogo.mostrarControleEstoque = naoMultissabor;
    // Two settings are involved: the box shows the product's own one, while the note below depends
    // on the store's. With the store's setting off, the box can still be ticked and the note says
    // where to turn the feature on; with it on, the empty text hides the note.
    catalogo.controleEstoque = [c] { return c->produto()->controleEstoqueProdutoCatalogoOnlineHabilitado(); };
    catalogo.onControleEstoque = [c](bool v) { c->setControleEstoqueCatalogoOnline(v); };
    catalogo.notaControleEstoque = [c] {
        return c->controleEstoqueCatalogoOnlineHabilitado()
                   ? QString()
                   : QStringLiteral("Habilite \"Controle de estoque\" para usar esse recurso em: Configurações > Catálogo Online.");
    };
    catalogo.mostrarAvisoEscassez = naoMultissabor;
    catalogo.avisoEscassez = [c] { return c->produto()->avisoEscassezProdutoCatalogoOnlineHabilitado(); };
    catalogo.onAvisoEscassez = [c](bool v) { c->setAvisoEscassezCatalogoOnline(v); };
    catalogo.notaAvisoEscassez = [c] {
        return c->avisoEscassezCatalogoOnlineHabilitado()
                   ? QString()
                   : QStringLiteral("Habilite \"Aviso de escassez\" para usar esse recurso em: Configurações > Catálogo Online.");
    };
    catalogo_ = new IntegracoesWidget(catalogo);
    coluna->addWidget(catalogo_);

    IntegracoesWidget::Opcoes menu = opcoesDaPlataforma(c, QStringLiteral("Menu Digital"), EnumPlataformaVenda::menuDigital,
                                                        &ProdutoCadastroController::menuDigitalHabilitado,
                                                        &ProdutoStore::exibidoNoMenuDigital,
                                                        &ProdutoCadastroController::setExibidoNoMenuDigital);
    // Only stock control is added for this platform; the scarcity callbacks stay empty, so that
    // box and its note remain hidden.
    menu.mostrarControleEstoque = naoMultissabor;
    menu.controleEstoque = [c] {
        // The multi-flavour test is repeated so that the box also reads as unticked, and not
        // merely hidden, for such a product.
        return !c->produto()->multissaborHabilitado() && c->produto()->controleEstoqueProdutoMenuDigitalHabilitado();
    };
    menu.onControleEstoque = [c](bool v) { c->setControleEstoqueMenuDigital(v); };
    menu.notaControleEstoque = [c] {
        return c->controleEstoqueMenuDigitalHabilitado()
                   ? QString()
                   : QStringLiteral("Habilite \"Controle de estoque\" para usar esse recurso em: Configurações > Menu Digital.");
    };
    menu_ = new IntegracoesWidget(menu);
    coluna->addWidget(menu_);
    addChild(conteudo);

    // Rows depend on the platform values, the product and the store's configuration, so a change
    // in any of the three refreshes the whole section. Using `this` as receiver ends the
    // connections when the widget is destroyed.
    connect(controller_.get(), &ProdutoCadastroController::plataformasChanged, this, &ProdutoPlataformasVendaExpanded::atualizar);
    connect(controller_.get(), &ProdutoCadastroController::produtoChanged, this, &ProdutoPlataformasVendaExpanded::atualizar);
    connect(controller_.get(), &ProdutoCadastroController::configuracaoChanged, this, &ProdutoPlataformasVendaExpanded::atualizar);
    // The signals report later changes only, so the first state has to be read here, once all the
    // widgets that `atualizar` touches exist.
    atualizar();
}

// These are the same three controller methods the rows use for `mostrar`, so the section is hidden
// exactly when all its rows are. A platform added to the section must be added here too.
bool ProdutoPlataformasVendaExpanded::algumaPlataforma() const {
    return controller_->iFoodConfigurado() || controller_->catalogoOnlineAtivado() || controller_->menuDigitalHabilitado();
}

void ProdutoPlataformasVendaExpanded::atualizar() {
    setVisible(algumaPlataforma());
    iFood_->atualizar();
    // The platform test is needed again because hiding the row does not hide this sibling label. A
    // multi-flavour product with iFood set up shows the note; the same product without iFood set
    // up does not.
    notaMultissaborIFood_->setVisible(controller_->iFoodConfigurado() && controller_->produto()->multissaborHabilitado());
    catalogo_->atualizar();
    menu_->atualizar();
}
