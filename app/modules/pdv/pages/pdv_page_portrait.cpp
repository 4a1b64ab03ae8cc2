/*
 * Stacks the upright counter in one column: the title bar, the tabs unless it is the kiosk, and a
 * pager holding the two panes. The active page lives in the controller: irParaPagina writes it
 * there, and refresh, which also runs on the controller's change signal, brings pager, tabs, badge
 * and line into agreement with it. mostrarPagina switches the pager at once and animates a picture
 * of the page left behind, while terminarDeslize puts a running slide straight into its end state.
 */
#include "app/modules/pdv/pages/pdv_page_portrait.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include "app/modules/pdv/components/busca_produtos_pdv.h"
#include "app/modules/pdv/components/pdv_app_bar.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/theme/app_theme.h"

namespace {

// Builds one checkable tab. It takes no focus, so a tap leaves the keyboard focus where it was,
// and its object name is "Aba " plus the caption, as in "Aba Resumo".
QPushButton* abaPdvPortrait(const QString& texto, QWidget* parent) {
    auto* aba = new QPushButton(texto, parent);
    aba->setObjectName(QStringLiteral("Aba ") + texto);
    aba->setCheckable(true);
    aba->setFocusPolicy(Qt::NoFocus);
    aba->setFixedHeight(36);
    aba->setCursor(Qt::PointingHandCursor);
    aba->setStyleSheet(QStringLiteral("QPushButton { border: none; border-bottom: 2px solid transparent; background: white;"
                                      " font-size: 15px; color: %1; }"
                                      "QPushButton:checked { color: %2; font-weight: bold; }")
                           .arg(AppTheme::muted().name(), AppTheme::onSurface().name()));
    return aba;
}

}  // namespace

// The order matters: controller_ and the title bar's abrirMenu are copied out of `produtos` before
// it is moved into the product pane further down.
PdvPagePortrait::PdvPagePortrait(PdvProdutosPage::Partes produtos, PdvResumoPage::Partes resumo, QWidget* parent)
    : QWidget(parent), controller_(produtos.controller) {
    setObjectName(QStringLiteral("PdvPagePortrait"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const bool kiosk = controller_ && controller_->isAutoatendimento();

    PdvAppBar::Partes barra;
    barra.controller = controller_;
    barra.abrirMenu = produtos.abrirMenu;
    // Reads produtos_ when called, not now: the pane is created only after the title bar.
    barra.buscar = [this] { produtos_->busca()->abrirBusca(); };
    barra.chaveMenu = QStringLiteral("BtnMenuPdvPortrait");
    barra.retrato = true;
    column->addWidget(new PdvAppBar(std::move(barra), this));
    // In the kiosk the tab pointers, the badge and the line stay null, which is why refresh and
    // posicionarIndicador test for them.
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
        // The button centres its caption itself, so this layout centres a 110 px gap plus the
        // badge over it. With a 20 px badge the block is 130 px wide, and the badge covers 45 to
        // 65 px right of the middle.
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
        indicador_ = new QWidget(abas);
        indicador_->setObjectName(QStringLiteral("Indicador aba PDV"));
        indicador_->setAttribute(Qt::WA_StyledBackground);
        indicador_->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::current().colors().primary.name()));
        abas->installEventFilter(this);
        indicadorAnimacao_ = new QVariantAnimation(this);
        indicadorAnimacao_->setDuration(kTrocaPaginaMs);
        indicadorAnimacao_->setEasingCurve(QEasingCurve::InOutCubic);
        connect(indicadorAnimacao_, &QVariantAnimation::valueChanged, indicador_,
                [this](const QVariant& x) { indicador_->move(x.toInt(), indicador_->y()); });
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
        // Runs before the change signal is connected, so choosing the first page does not call
        // refresh a second time through the signal.
        irParaPagina(inicio);
        connect(controller_, &ObservableStore::changed, this, &PdvPagePortrait::refresh);
    }
    refresh();
}

// Writes the page only when it differs, to raise no needless change. The refresh still runs,
// because a click on the active tab has toggled that tab's check and it must be set again.
void PdvPagePortrait::irParaPagina(int pagina) {
    if (controller_ && controller_->pageViewItemActive() != pagina) controller_->setPageViewItemActive(pagina);
    refresh();
}

void PdvPagePortrait::refresh() {
    if (!controller_) return;
    // Values other than 1 show the products, so the pager is never given an index outside its two
    // pages.
    const int pagina = controller_->pageViewItemActive() == 1 ? 1 : 0;
    if (pager_->currentIndex() != pagina) mostrarPagina(pagina);
    if (abaProdutos_) {
        // Compared before the checks are rewritten; afterwards it could find no difference.
        const bool mudou = abaResumo_->isChecked() != (pagina == 1);
        abaProdutos_->setChecked(pagina == 0);
        abaResumo_->setChecked(pagina == 1);
        // With the page unchanged, a resting line is put back under its tab, but a moving one is
        // left to finish, so that adding an item in the meantime does not cut its animation short.
        if (mudou || !indicadorAnimacao_->state()) posicionarIndicador(mudou);
        const int itens = controller_->venda()->qtdItensNaoCancelados();
        badge_->setText(QString::number(itens));
        badge_->setVisible(itens > 0);
    }
}

void PdvPagePortrait::mostrarPagina(int pagina) {
    terminarDeslize();
    const int anterior = pager_->currentIndex();
    QWidget* saindo = pager_->currentWidget();
    // While the page is not yet visible, as during construction, the switch happens without a
    // slide. The picture has to be taken before the index changes, since the pager then hides the
    // old page.
    const bool animar = anterior >= 0 && saindo && isVisible() && pager_->width() > 0;
    const QPixmap foto = animar ? saindo->grab() : QPixmap();
    pager_->setCurrentIndex(pagina);
    if (!animar) return;
    // The old page's picture slides out while the new page, live already, slides in.
    paginaAnterior_ = new QLabel(pager_);
    paginaAnterior_->setPixmap(foto);
    paginaAnterior_->setGeometry(pager_->rect());
    paginaAnterior_->setAttribute(Qt::WA_TransparentForMouseEvents);
    paginaAnterior_->show();
    paginaAnterior_->raise();
    QPointer<QWidget> entrando = pager_->currentWidget();
    const int largura = pager_->width();
    const int sentido = pagina > anterior ? 1 : -1;
    deslize_ = new QVariantAnimation(this);
    deslize_->setDuration(kTrocaPaginaMs);
    deslize_->setEasingCurve(QEasingCurve::InOutCubic);
    deslize_->setStartValue(0.0);
    deslize_->setEndValue(1.0);
    // `sentido` is 1 towards the summary and -1 back. Going from 0 to 1 on a width of 768, halfway
    // through (t = 0.5) the old picture is at x = -384 and the new page at 384; at the end they
    // are at -768 and 0.
    connect(deslize_, &QVariantAnimation::valueChanged, this, [this, entrando, largura, sentido](const QVariant& v) {
        const double t = v.toDouble();
        if (paginaAnterior_) paginaAnterior_->move(static_cast<int>(-sentido * largura * t), 0);
        if (entrando) entrando->move(static_cast<int>(sentido * largura * (1 - t)), 0);
    });
    connect(deslize_, &QVariantAnimation::finished, this, &PdvPagePortrait::terminarDeslize);
    deslize_->start(QAbstractAnimation::DeleteWhenStopped);
}

void PdvPagePortrait::terminarDeslize() {
    if (deslize_) {
        // Disconnected before the stop, so the stop can neither move the pages again nor call back
        // into this method.
        deslize_->disconnect(this);
        deslize_->stop();
    }
    if (paginaAnterior_) paginaAnterior_->deleteLater();
    // A slide cut short leaves the incoming page off to one side; this puts it back over the whole
    // pager.
    if (QWidget* atual = pager_->currentWidget()) atual->setGeometry(pager_->rect());
}

// Lays the 3 px line along the bottom of the checked tab, at y = 33 for a height of 36. The
// running animation is stopped first, so a new one starts from where the line stands.
void PdvPagePortrait::posicionarIndicador(bool animar) {
    if (!indicador_) return;
    QPushButton* ativa = abaResumo_->isChecked() ? abaResumo_ : abaProdutos_;
    const int destino = ativa->x();
    indicador_->resize(ativa->width(), 3);
    indicador_->move(indicador_->x(), ativa->height() - 3);
    indicador_->raise();
    indicadorAnimacao_->stop();
    if (!animar || !isVisible()) {
        indicador_->move(destino, indicador_->y());
        return;
    }
    indicadorAnimacao_->setStartValue(indicador_->x());
    indicadorAnimacao_->setEndValue(destino);
    indicadorAnimacao_->start();
}

void PdvPagePortrait::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The slide keeps the width it started with, so a resize ends it instead of letting it run on
    // old measures.
    terminarDeslize();
}

// Watches the tab bar because the tabs' positions and widths hold only once it has been laid out.
// The line jumps without animation, and the event goes on to its normal handling.
bool PdvPagePortrait::eventFilter(QObject* watched, QEvent* event) {
    // The tabs laid out anew: the line goes under the active one.
    if (indicador_ && watched == indicador_->parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        posicionarIndicador(false);
    return QWidget::eventFilter(watched, event);
}
