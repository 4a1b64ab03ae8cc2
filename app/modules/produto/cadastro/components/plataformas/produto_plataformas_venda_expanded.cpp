#include "app/modules/produto/cadastro/components/plataformas/produto_plataformas_venda_expanded.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/components/plataformas/integracoes_widget.h"
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace {

QLabel* notaPlataformas(const QString& texto) {
    auto* nota = new QLabel(texto);
    nota->setWordWrap(true);
    nota->setStyleSheet(QStringLiteral("font-size: 12px;"));
    return nota;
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
    coluna->addWidget(notaPlataformas(QStringLiteral("Compartilhe este produto com outras plataformas de venda.")));
    auto c = controller_;
    const auto naoMultissabor = [c] { return !c->produto()->multissaborHabilitado(); };

    IntegracoesWidget::Opcoes iFood;
    iFood.titulo = QStringLiteral("iFood");
    iFood.mostrar = [c] { return c->iFoodConfigurado(); };
    iFood.vendido = [c] { return c->produto()->vendidoNoIFood(); };
    iFood.onVendido = [c](bool v) {
        c->setVendidoNoIFood(v);
        c->setFormChanged(true);
    };
    iFood.precoDiferentePermitido = naoMultissabor;
    iFood.usarPrecoDiferente = [c] { return c->usarPrecoDiferente(EnumPlataformaVenda::iFood); };
    iFood.onUsarPrecoDiferente = [c](bool v) { c->setUsarPrecoDiferente(EnumPlataformaVenda::iFood, v); };
    iFood.precoTexto = [c] { return c->precoPlataformaTexto(EnumPlataformaVenda::iFood); };
    iFood.onPreco = [c](const QString& t) { c->setPrecoDiferentePlataforma(t, EnumPlataformaVenda::iFood); };
    iFood_ = new IntegracoesWidget(iFood);
    coluna->addWidget(iFood_);
    notaMultissaborIFood_ =
        notaPlataformas(QStringLiteral("O preço de venda do multissabor no iFood será considerado \"Maior preço\"."));
    coluna->addWidget(notaMultissaborIFood_);

    IntegracoesWidget::Opcoes catalogo;
    catalogo.titulo = QStringLiteral("Catálogo Online");
    catalogo.mostrar = [c] { return c->catalogoOnlineAtivado(); };
    catalogo.vendido = [c] { return c->produto()->vendidoNoCatalogo(); };
    catalogo.onVendido = [c](bool v) {
        c->setVendidoNoCatalogo(v);
        c->setFormChanged(true);
    };
    catalogo.precoDiferentePermitido = naoMultissabor;
    catalogo.usarPrecoDiferente = [c] { return c->usarPrecoDiferente(EnumPlataformaVenda::catalogoOnline); };
    catalogo.onUsarPrecoDiferente = [c](bool v) { c->setUsarPrecoDiferente(EnumPlataformaVenda::catalogoOnline, v); };
    catalogo.precoTexto = [c] { return c->precoPlataformaTexto(EnumPlataformaVenda::catalogoOnline); };
    catalogo.onPreco = [c](const QString& t) { c->setPrecoDiferentePlataforma(t, EnumPlataformaVenda::catalogoOnline); };
    catalogo.mostrarControleEstoque = naoMultissabor;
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

    IntegracoesWidget::Opcoes menu;
    menu.titulo = QStringLiteral("Menu Digital");
    menu.mostrar = [c] { return c->menuDigitalHabilitado(); };
    menu.vendido = [c] { return c->produto()->exibidoNoMenuDigital(); };
    menu.onVendido = [c](bool v) {
        c->setExibidoNoMenuDigital(v);
        c->setFormChanged(true);
    };
    menu.precoDiferentePermitido = naoMultissabor;
    menu.usarPrecoDiferente = [c] { return c->usarPrecoDiferente(EnumPlataformaVenda::menuDigital); };
    menu.onUsarPrecoDiferente = [c](bool v) { c->setUsarPrecoDiferente(EnumPlataformaVenda::menuDigital, v); };
    menu.precoTexto = [c] { return c->precoPlataformaTexto(EnumPlataformaVenda::menuDigital); };
    menu.onPreco = [c](const QString& t) { c->setPrecoDiferentePlataforma(t, EnumPlataformaVenda::menuDigital); };
    menu.mostrarControleEstoque = naoMultissabor;
    menu.controleEstoque = [c] {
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

    connect(controller_.get(), &ProdutoCadastroController::plataformasChanged, this, &ProdutoPlataformasVendaExpanded::atualizar);
    connect(controller_.get(), &ProdutoCadastroController::produtoChanged, this, &ProdutoPlataformasVendaExpanded::atualizar);
    connect(controller_.get(), &ProdutoCadastroController::configuracaoChanged, this, &ProdutoPlataformasVendaExpanded::atualizar);
    atualizar();
}

bool ProdutoPlataformasVendaExpanded::algumaPlataforma() const {
    return controller_->iFoodConfigurado() || controller_->catalogoOnlineAtivado() || controller_->menuDigitalHabilitado();
}

void ProdutoPlataformasVendaExpanded::atualizar() {
    setVisible(algumaPlataforma());
    iFood_->atualizar();
    notaMultissaborIFood_->setVisible(controller_->iFoodConfigurado() && controller_->produto()->multissaborHabilitado());
    catalogo_->atualizar();
    menu_->atualizar();
}
