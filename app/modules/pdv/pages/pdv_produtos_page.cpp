#include "app/modules/pdv/pages/pdv_produtos_page.h"

#include <QLabel>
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

PdvProdutosPage::PdvProdutosPage(Partes partes, bool portrait, QWidget* parent)
    : QWidget(parent), p_(std::move(partes)), controller_(p_.controller), portrait_(portrait) {
    setObjectName(portrait ? QStringLiteral("PdvProdutosPage portrait") : QStringLiteral("PdvProdutosPage landscape"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!portrait_) column->addWidget(appBar());
    busca_ = new BuscaProdutosPdv(controller_, this);
    column->addWidget(busca_);
    view_ = new ProdutosPdvView(p_.fotos, this);
    grupos_ = new ListaGruposWidget(controller_, [this] { view_->scrollToTop(); }, this);
    column->addWidget(grupos_);

    area_ = new QStackedWidget(this);
    carregando_ = new QWidget(area_);
    auto* carregandoLayout = new QVBoxLayout(carregando_);
    carregandoLayout->addWidget(new CircularProgressIndicator(), 0, Qt::AlignCenter);
    area_->addWidget(carregando_);

    QList<QWidget*> acoesVazio;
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
    gradeLayout->addWidget(view_, 1);
    nenhumEncontrado_ = new QLabel(QStringLiteral("Nenhum produto encontrado"), gradeArea_);
    nenhumEncontrado_->setObjectName(QStringLiteral("Nenhum produto encontrado"));
    nenhumEncontrado_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    nenhumEncontrado_->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; padding-top: 30px;").arg(AppTheme::muted().name()));
    gradeLayout->addWidget(nenhumEncontrado_, 1);
    area_->addWidget(gradeArea_);
    column->addWidget(area_, 1);

    connect(view_, &ProdutosPdvView::produtoEscolhido, this, [this](ProdutoPdv produto) {
        QPointer<PdvController> c = controller_;
        AcaoPdv::executar(this, [c, produto]() -> QCoro::Task<> {
            if (!c) co_return;
            QCoro::Task<> adicao = c->adicionarProduto(produto);
            co_await std::move(adicao);
        });
    });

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
        view_->produtosModel()->setVenda(controller_->venda());
        connect(controller_, &ObservableStore::changed, this, &PdvProdutosPage::refresh);
    }
    refresh();
}

QWidget* PdvProdutosPage::appBar() {
    PdvAppBar::Partes partes;
    partes.controller = controller_;
    partes.abrirMenu = p_.abrirMenu;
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
    view_->produtosModel()->setVenda(c.venda());
    view_->setGrid(c.exibirProdutosEmGrid(), c.exibirEstoque());
    if (c.filtrando()) {
        area_->setCurrentWidget(carregando_);
    } else if (c.produtos().isEmpty()) {
        area_->setCurrentWidget(vazio_);
    } else {
        area_->setCurrentWidget(gradeArea_);
        // The grid is rebuilt only when the search or the group gave a new list; the sale's
        // changes only redraw the badges.
        const QList<ProdutoPdv>& filtrados = c.produtosFiltrados();
        if (primeiraVez_ || filtrados.constData() != filtradosVistos_.constData() ||
            filtrados.size() != filtradosVistos_.size()) {
            primeiraVez_ = false;
            filtradosVistos_ = filtrados;
            QList<ProdutoPdv> mostrar = c.produtosMultissabores();
            mostrar += c.produtosNormais();
            mostrados_ = mostrar;
            view_->produtosModel()->setProdutos(std::move(mostrar));
        }
        const bool nada = mostrados_.isEmpty();
        view_->setVisible(!nada);
        nenhumEncontrado_->setVisible(nada);
    }
    if (rodape_) rodape_->setVisible(c.botaoConcluirVisible() || !c.temCaixaAberto());
    if (ultimaVenda_) ultimaVenda_->setVisible(c.ultimaVendaVisible() && c.temCaixaAberto());
    posicionarRodape();
}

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
    if (watched == ultimaVenda_ && event->type() == QEvent::LayoutRequest) posicionarRodape();
    return QWidget::eventFilter(watched, event);
}

void PdvProdutosPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    posicionarRodape();
}
