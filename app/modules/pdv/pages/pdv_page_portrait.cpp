#include "app/modules/pdv/pages/pdv_page_portrait.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace {

QPushButton* abaPdvPortrait(const QString& texto, QWidget* parent) {
    auto* aba = new QPushButton(texto, parent);
    aba->setObjectName(QStringLiteral("Aba ") + texto);
    aba->setCheckable(true);
    aba->setFocusPolicy(Qt::NoFocus);
    aba->setFixedHeight(36);
    aba->setCursor(Qt::PointingHandCursor);
    aba->setStyleSheet(QStringLiteral("QPushButton { border: none; border-bottom: 2px solid transparent; background: white;"
                                      " font-size: 15px; color: %1; }"
                                      "QPushButton:checked { border-bottom: 3px solid %2; color: %3; font-weight: bold; }")
                           .arg(AppTheme::muted().name(), AppTheme::current().colors().primary.name(),
                                AppTheme::onSurface().name()));
    return aba;
}

}  // namespace

PdvPagePortrait::PdvPagePortrait(PdvProdutosPage::Partes produtos, PdvResumoPage::Partes resumo, QWidget* parent)
    : QWidget(parent), controller_(produtos.controller) {
    setObjectName(QStringLiteral("PdvPagePortrait"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const bool kiosk = controller_ && controller_->isAutoatendimento();

    AppBarOptions o;
    o.automaticallyImplyLeading = false;
    if (!kiosk && produtos.abrirMenu) {
        QToolButton* menu = AppBarWidget::iconButton(AppIcons::moreVert(24, Qt::black),
                                                     QStringLiteral("Menu"), QStringLiteral("BtnMenuPdvPortrait"));
        menu->setFocusPolicy(Qt::NoFocus);
        connect(menu, &QToolButton::clicked, this, [abrir = produtos.abrirMenu] { abrir(); });
        o.actions << menu;
    }
    column->addWidget(new AppBarWidget(controller_ ? controller_->venda()->tituloVendaDisplay() : QString(), o, this));
    if (!kiosk) {
        auto* abas = new QWidget(this);
        abas->setObjectName(QStringLiteral("TabBar PDV"));
        auto* row = new QHBoxLayout(abas);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        abaProdutos_ = abaPdvPortrait(QStringLiteral("Produtos"), abas);
        abaResumo_ = abaPdvPortrait(QStringLiteral("Resumo"), abas);
        auto* resumoLayout = new QHBoxLayout(abaResumo_);
        resumoLayout->setContentsMargins(0, 0, 0, 0);
        resumoLayout->addStretch(1);
        resumoLayout->addSpacing(110);
        badge_ = new QLabel(abaResumo_);
        badge_->setObjectName(QStringLiteral("Badge Resumo"));
        badge_->setAlignment(Qt::AlignCenter);
        badge_->setMinimumWidth(20);
        badge_->setFixedHeight(20);
        badge_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; font-size: 12px;"
                                             " font-weight: bold; padding: 0 6px;")
                                  .arg(AppTheme::current().colors().primary.name(),
                                       AppTheme::current().colors().fontInPrimary.name()));
        resumoLayout->addWidget(badge_);
        resumoLayout->addStretch(1);
        row->addWidget(abaProdutos_, 1);
        row->addWidget(abaResumo_, 1);
        column->addWidget(abas);
        connect(abaProdutos_, &QPushButton::clicked, this, [this] { irParaPagina(0); });
        connect(abaResumo_, &QPushButton::clicked, this, [this] { irParaPagina(1); });
    }
    column->addSpacing(4);
    pager_ = new QStackedWidget(this);
    pager_->setObjectName(QStringLiteral("PageView PDV"));
    produtos_ = new PdvProdutosPage(std::move(produtos), true, pager_);
    resumo_ = new PdvResumoPage(std::move(resumo), true, pager_);
    pager_->addWidget(produtos_);
    pager_->addWidget(resumo_);
    column->addWidget(pager_, 1);

    if (controller_) {
        // A closing of several tabs opens on the summary, any other sale on the counter's
        // main page.
        const int inicio = controller_->venda()->finalizacaoAtendimentos
                               ? 1
                               : PaginasPdvEnumExtension::value(controller_->paginaPrincipalPdv());
        irParaPagina(inicio);
        connect(controller_, &ObservableStore::changed, this, &PdvPagePortrait::refresh);
    }
    refresh();
}

void PdvPagePortrait::irParaPagina(int pagina) {
    if (controller_ && controller_->pageViewItemActive() != pagina) controller_->setPageViewItemActive(pagina);
    refresh();
}

void PdvPagePortrait::refresh() {
    if (!controller_) return;
    const int pagina = controller_->pageViewItemActive() == 1 ? 1 : 0;
    if (pager_->currentIndex() != pagina) pager_->setCurrentIndex(pagina);
    if (abaProdutos_) {
        abaProdutos_->setChecked(pagina == 0);
        abaResumo_->setChecked(pagina == 1);
        const int itens = controller_->venda()->qtdItensNaoCancelados();
        badge_->setText(QString::number(itens));
        badge_->setVisible(itens > 0);
    }
}
