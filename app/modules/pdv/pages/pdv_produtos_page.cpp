/*
 * Builds the product page of the sale screen: search field and group list on top, and below them a
 * stack that shows a loading spinner, an empty notice or the product grids. The constructor
 * creates the widgets once, and refresh() then derives what is visible and which lists are loaded
 * from the controller whenever it emits changed. A tap on a product goes back to the controller as
 * an asynchronous add. In portrait, a bottom bar and a last-sale card float over the layout, so
 * posicionarRodape() must place them by hand after changes of size or visibility.
 */
#include "app/modules/pdv/pages/pdv_produtos_page.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTransform>
#include <QVariantAnimation>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/components/busca_produtos_pdv.h"
#include "app/modules/pdv/components/lista_grupos_widget.h"
#include "app/modules/pdv/components/pdv_app_bar.h"
#include "app/modules/pdv/components/produtos_pdv_model.h"
#include "app/modules/pdv/components/produtos_pdv_view.h"
#include "app/modules/pdv/components/ultima_venda_widget.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"

// The controller is read from p_ because partes has already been moved from. Members initialise in
// declaration order, so p_ has to stay declared ahead of controller_ in the class.
PdvProdutosPage::PdvProdutosPage(Partes partes, bool portrait, QWidget* parent)
    : QWidget(parent), p_(std::move(partes)), controller_(p_.controller), portrait_(portrait) {
    setObjectName(portrait ? QStringLiteral("PdvProdutosPage portrait") : QStringLiteral("PdvProdutosPage landscape"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only landscape gets the app bar here; portrait gets the floating bottom bar further down
    // instead.
    if (!portrait_) column->addWidget(appBar());
    busca_ = new BuscaProdutosPdv(controller_, this);
    column->addWidget(busca_);
    // The parent given here is temporary: adding view_ to gradeLayout later moves it under
    // gradeArea_.
    view_ = new ProdutosPdvView(p_.fotos, this);
    grupos_ = new ListaGruposWidget(controller_, [this] { view_->scrollToTop(); }, this);
    column->addWidget(grupos_);

    area_ = new QStackedWidget(this);
    carregando_ = new QWidget(area_);
    auto* carregandoLayout = new QVBoxLayout(carregando_);
    carregandoLayout->addWidget(new CircularProgressIndicator(), 0, Qt::AlignCenter);
    area_->addWidget(carregando_);

    QList<QWidget*> acoesVazio;
    // The empty notice offers the register button only with a controller, outside
    // isAutoatendimento() and with a callback to run; otherwise it shows the text alone.
    if (controller_ && !controller_->isAutoatendimento() && p_.cadastrarProduto) {
        ButtonWidgetOptions o;
        o.key = QStringLiteral("Btn cadastrar produto");
        acoesVazio << new ButtonWidget(p_.cadastrarProduto, QStringLiteral("CADASTRAR PRODUTO"), o);
    }
    vazio_ = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum produto cadastrado."),
                                      acoesVazio, area_);
    vazio_->setObjectName(QStringLiteral("Nenhum produto cadastrado"));
    area_->addWidget(vazio_);

    gradeArea_ = new QWidget(area_);
    auto* gradeLayout = new QVBoxLayout(gradeArea_);
    gradeLayout->setContentsMargins(8, 0, 8, 0);
    gradeLayout->setSpacing(0);
    // The multi-flavour products, when there are any, in a section of their own above the rest.
    cabecalhoMultissabores_ = new QToolButton(gradeArea_);
    cabecalhoMultissabores_->setObjectName(QStringLiteral("Cabecalho Multissabores"));
    cabecalhoMultissabores_->setText(QStringLiteral("Multissabores"));
    cabecalhoMultissabores_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Right-to-left direction puts the icon after the text, at its right.
    cabecalhoMultissabores_->setLayoutDirection(Qt::RightToLeft);
    cabecalhoMultissabores_->setFocusPolicy(Qt::NoFocus);
    cabecalhoMultissabores_->setCursor(Qt::PointingHandCursor);
    cabecalhoMultissabores_->setIconSize(QSize(18, 18));
    const QString estiloCabecalho = QStringLiteral("font-size: 15px; font-weight: bold; color: %1; padding: 8px 4px 4px 4px;")
                                        .arg(AppTheme::onSurface().name());
    // The button draws its text 4 px further in than a label: its left padding makes up for it.
    cabecalhoMultissabores_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; ") +
                                           estiloCabecalho + QStringLiteral(" padding-left: 8px; }"));
    // The item is aligned by the button's own direction, which is right-to-left, so plain
    // AlignLeft would be mirrored to the right edge. AlignAbsolute keeps it at the left.
    gradeLayout->addWidget(cabecalhoMultissabores_, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    viewMultissabores_ = new ProdutosPdvView(p_.fotos, gradeArea_);
    viewMultissabores_->setObjectName(QStringLiteral("scroll multissabores"));
    opacidadeMultissabores_ = new QGraphicsOpacityEffect(viewMultissabores_);
    // A new opacity effect starts at 0.7, so full opacity has to be set explicitly for a section
    // that is shown without the fade.
    opacidadeMultissabores_->setOpacity(1);
    viewMultissabores_->setGraphicsEffect(opacidadeMultissabores_);
    gradeLayout->addWidget(viewMultissabores_);
    cabecalhoProdutos_ = new QLabel(QStringLiteral("Produtos"), gradeArea_);
    cabecalhoProdutos_->setObjectName(QStringLiteral("Cabecalho Produtos"));
    cabecalhoProdutos_->setStyleSheet(estiloCabecalho);
    gradeLayout->addWidget(cabecalhoProdutos_);
    // The arrow turns half a turn in 200 ms; the section fades in over 600 ms and goes at once.
    seta_ = new QVariantAnimation(this);
    seta_->setDuration(200);
    seta_->setEasingCurve(QEasingCurve::InCubic);
    connect(seta_, &QVariantAnimation::valueChanged, this, [this](const QVariant& graus) { desenharSeta(graus.toDouble()); });
    surgimento_ = new QVariantAnimation(this);
    surgimento_->setDuration(600);
    surgimento_->setEasingCurve(QEasingCurve::OutCubic);
    surgimento_->setStartValue(0.0);
    surgimento_->setEndValue(1.0);
    connect(surgimento_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& opacidade) { opacidadeMultissabores_->setOpacity(opacidade.toDouble()); });
    // The click flips the state in the controller and animates from the value it returns; the
    // section itself is shown or hidden by refresh(). Opening turns the arrow from 0 to 180
    // degrees, closing from 180 to 0, and the fade runs on opening only.
    connect(cabecalhoMultissabores_, &QToolButton::clicked, this, [this] {
        if (!controller_) return;
        const bool mostrar = controller_->setVisibleMultissabores();
        seta_->stop();
        seta_->setStartValue(mostrar ? 0.0 : 180.0);
        seta_->setEndValue(mostrar ? 180.0 : 0.0);
        seta_->start();
        if (mostrar) surgimento_->start();
    });
    // Draws the arrow at rest for the current state, since the animation gets its angles only at a
    // click.
    desenharSeta(controller_ && controller_->visibleMultissabores() ? 180 : 0);
    gradeLayout->addWidget(view_, 1);
    nenhumEncontrado_ = new QLabel(QStringLiteral("Nenhum produto encontrado"), gradeArea_);
    nenhumEncontrado_->setObjectName(QStringLiteral("Nenhum produto encontrado"));
    nenhumEncontrado_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    nenhumEncontrado_->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; padding-top: 30px;").arg(AppTheme::muted().name()));
    gradeLayout->addWidget(nenhumEncontrado_, 1);
    area_->addWidget(gradeArea_);
    column->addWidget(area_, 1);

    // Both grids share one handler, so a product is added the same way from either section.
    for (ProdutosPdvView* grade : {view_, viewMultissabores_})
        connect(grade, &ProdutosPdvView::produtoEscolhido, this, [this](ProdutoPdv produto) {
            // The coroutine holds a guarded pointer and its own copy of the product. If the
            // controller is null or already destroyed when the body starts, it ends without adding
            // anything.
            QPointer<PdvController> c = controller_;
            AcaoPdv::executar(this, [c, produto]() -> QCoro::Task<> {
                if (!c) co_return;
                QCoro::Task<> adicao = c->adicionarProduto(produto);
                co_await std::move(adicao);
            });
        });

    // The bar and the card are children of the page but not in its layout. They are created
    // together, so a test of rodape_ alone also covers ultimaVenda_.
    if (portrait_) {
        PdvBottomWidget::Options o;
        o.comGradiente = true;
        o.atalhosHabilitados = [c = controller_] { return c && c->pageViewItemActive() == 0; };
        rodape_ = new PdvBottomWidget(controller_, p_.app, p_.acoes, o, this);
        rodape_->raise();
        ultimaVenda_ = new UltimaVendaWidget(controller_, true, this);
        ultimaVenda_->hide();
        // The card grows while its success card slides out: it is placed again each time.
        ultimaVenda_->installEventFilter(this);
    }
    if (controller_) {
        viewMultissabores_->produtosModel()->setVenda(controller_->venda());
        view_->produtosModel()->setVenda(controller_->venda());
        connect(controller_, &ObservableStore::changed, this, &PdvProdutosPage::refresh);
    }
    // Fills the page without waiting for the first change signal. Without a controller refresh()
    // returns at once, and the stack stays on its first page, the spinner.
    refresh();
}

QWidget* PdvProdutosPage::appBar() {
    PdvAppBar::Partes partes;
    partes.controller = controller_;
    partes.abrirMenu = p_.abrirMenu;
    // The constructor calls appBar() before busca_ exists. The lambda captures this and reads
    // busca_ only when invoked, so the pointer must not be captured by value here.
    partes.buscar = [this] { busca_->abrirBusca(); };
    partes.chaveMenu = QStringLiteral("BtnMenuPdvLandScape");
    partes.chave = QStringLiteral("AppBar PDV");
    auto* bar = new PdvAppBar(std::move(partes), this);
    appBar_ = bar;
    return bar;
}

void PdvProdutosPage::refresh() {
    if (!controller_) return;
    PdvController& c = *controller_;
    for (ProdutosPdvView* grade : {view_, viewMultissabores_}) {
        grade->produtosModel()->setVenda(c.venda());
        grade->setGrid(c.exibirProdutosEmGrid(), c.exibirEstoque());
    }
    // Filtering is tested first, so the spinner wins over the empty notice while a search runs.
    // The notice depends on the whole product list; a search without matches falls to the grid
    // page and its own label.
    if (c.filtrando()) {
        area_->setCurrentWidget(carregando_);
    } else if (c.produtos().isEmpty()) {
        area_->setCurrentWidget(vazio_);
    } else {
        area_->setCurrentWidget(gradeArea_);
        // The grid is rebuilt only when the search or the group gave a new list; the sale's
        // changes only redraw the badges.
        const QList<ProdutoPdv>& filtrados = c.produtosFiltrados();
        // Comparing address and size is enough because filtradosVistos_ shares the list's buffer:
        // while that copy is held the address cannot be reused, and a change in place would detach
        // to a new one. primeiraVez_ forces the first load, as an empty first result could look
        // identical to the untouched member, with a null address and size 0.
        if (primeiraVez_ || filtrados.constData() != filtradosVistos_.constData() ||
            filtrados.size() != filtradosVistos_.size()) {
            primeiraVez_ = false;
            filtradosVistos_ = filtrados;
            mostrados_ = c.produtosNormais();
            view_->produtosModel()->setProdutos(mostrados_);
            viewMultissabores_->produtosModel()->setProdutos(c.produtosMultissabores());
        }
        // Both headings depend on the section having rows, so without multi-flavour products the
        // main grid stands with no title. The section's heading stays while its grid is collapsed,
        // as it is the control that opens it again.
        const bool secao = viewMultissabores_->produtosModel()->rowCount() > 0;
        cabecalhoMultissabores_->setVisible(secao);
        cabecalhoProdutos_->setVisible(secao);
        viewMultissabores_->setVisible(secao && c.visibleMultissabores());
        // Only the normal products count here, so the label takes the place of view_ and the two
        // never share the space.
        const bool nada = mostrados_.isEmpty();
        view_->setVisible(!nada);
        nenhumEncontrado_->setVisible(nada);
        // Must follow the visibility changes, because a hidden section is not measured.
        ajustarMultissabores();
    }
    if (rodape_) rodape_->setVisible(c.botaoConcluirVisible() || !c.temCaixaAberto());
    if (ultimaVenda_) ultimaVenda_->setVisible(c.ultimaVendaVisible() && c.temCaixaAberto());
    // Comes last, because the placement reads whether the bar is visible.
    posicionarRodape();
}

// With a page 800 high, a bar of 72 and a card of 50, the bar sits at y 728 and the card at 678,
// or at 750 when the bar is hidden. The card is raised last and so ends on top.
void PdvProdutosPage::posicionarRodape() {
    if (!rodape_) return;
    const int altura = rodape_->sizeHint().height();
    rodape_->setGeometry(0, height() - altura, width(), altura);
    rodape_->raise();
    // The last-sale card stands above the bar, or at the foot when the bar is hidden.
    const int alturaCard = ultimaVenda_->sizeHint().height();
    const int base = rodape_->isVisible() ? height() - altura : height();
    ultimaVenda_->setGeometry(0, base - alturaCard, width(), alturaCard);
    ultimaVenda_->raise();
    // The grid keeps room at its foot for the bar laid over it.
    view_->setMargemInferior(rodape_->isVisible() ? std::max(60, altura) : 0);
}

bool PdvProdutosPage::eventFilter(QObject* watched, QEvent* event) {
    // A layout request reaches the card when its size hint may have changed. The event is only
    // observed and still goes on to the card.
    if (watched == ultimaVenda_ && event->type() == QEvent::LayoutRequest) posicionarRodape();
    return QWidget::eventFilter(watched, event);
}

void PdvProdutosPage::desenharSeta(double graus) {
    // Pointing down while the section shows, up while it is hidden.
    QTransform giro;
    // The angle runs from 0 for hidden to 180 for shown, so the icon is turned by 90 to 270
    // degrees in all.
    giro.rotate(90 + graus);
    cabecalhoMultissabores_->setIcon(QIcon(AppIcons::arrowBack(18, AppTheme::onSurface()).transformed(giro, Qt::SmoothTransformation)));
}

void PdvProdutosPage::ajustarMultissabores() {
    // isVisibleTo() ignores hidden ancestors, so the height can be set even before the page is on
    // screen, where isVisible() would be false.
    if (!viewMultissabores_->isVisibleTo(gradeArea_)) return;
    // The section is as tall as its tiles, and scrolls on its own past half the pane.
    const int altura = viewMultissabores_->alturaConteudo(gradeArea_->width() - 16);
    // With an area 600 high, content of 200 gets 200 and content of 450 is capped at 300. The
    // floor of 1 covers an area or content with no height yet.
    viewMultissabores_->setFixedHeight(std::max(1, std::min(altura, area_->height() / 2)));
}

// A new size changes both the width the tiles are measured with and the half-pane cap, and no
// layout moves the floating widgets, so both are worked out again.
void PdvProdutosPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajustarMultissabores();
    posicionarRodape();
}
