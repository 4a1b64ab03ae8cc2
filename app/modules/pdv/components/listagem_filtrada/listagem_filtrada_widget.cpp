/*
 * Assembles a listing page from its Opcoes: a bar on top and, below it, a stack with the empty
 * state at index 0 and the list or the given body at index 1. The totals footer, the filter panel
 * and the waiting overlay belong to no layout, so dispor() places them by hand. It therefore has
 * to run after whatever affects their place: a resize, a show, a drawer change or a mostrar().
 * Which labels exist depends on the options, and setTotal() and setQuantidade() do nothing when
 * theirs was not built.
 */
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/fechamento_caixa/utils/visualizacao_totais_caixa.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/helpers/layout_manager.h"
#include "pkg_utils/extensions/double_extension.h"

namespace listagem_filtrada_widget {

constexpr int kLarguraFiltros = 340;
constexpr int kAlturaBarra = 56;
// The room below the last row where the totals card lies over the list.
constexpr int kAlturaRodape = 90;

}  // namespace listagem_filtrada_widget

ListagemFiltradaWidget::ListagemFiltradaWidget(Opcoes opcoes, QWidget* parent) : QWidget(parent), o_(std::move(opcoes)) {
    using namespace listagem_filtrada_widget;
    botaoFiltros_ = AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"),
                                             QStringLiteral("BtnFiltros"));
    connect(botaoFiltros_, &QToolButton::clicked, this, [this] {
        gavetaAberta_ = !gavetaAberta_;
        dispor();
    });
    auto* barra = new AppBarWidget(o_.titulo, {.actions = {botaoFiltros_}});

    corpo_ = new QStackedWidget;
    // A placeholder fills index 0 when no empty state is given, because mostrar() picks the pages
    // by number.
    corpo_->addWidget(o_.vazio ? o_.vazio : new QWidget);
    if (o_.corpo) {
        conteudo_ = o_.corpo;
    } else {
        lista_ = new QListView;
        lista_->setObjectName(o_.chaveLista);
        lista_->setFrameShape(QFrame::NoFrame);
        lista_->setSelectionMode(QAbstractItemView::NoSelection);
        lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Rows follow the width of the list when the window narrows, never a sideways scroll.
        lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista_->setResizeMode(QListView::Adjust);
        lista_->setStyleSheet(QStringLiteral("QListView { padding-bottom: %1px; }").arg(kAlturaRodape));
        conteudo_ = lista_;
        // Notes or titles need a column around the list. conteudo_ then becomes that column while
        // lista_ still points at the list inside it; without them both are the same widget.
        if (!o_.cabecalho.isEmpty() || !o_.notas.isEmpty()) {
            conteudo_ = new QWidget;
            auto* coluna = new QVBoxLayout(conteudo_);
            coluna->setContentsMargins(0, 0, 0, 0);
            coluna->setSpacing(8);
            if (!o_.notas.isEmpty()) {
                auto* notas = new QLabel(o_.notas.join(QLatin1Char('\n')));
                notas->setObjectName(QStringLiteral("NotasListagem"));
                notas->setWordWrap(true);
                notas->setContentsMargins(16, 8, 16, 0);
                notas->setStyleSheet(QStringLiteral("font-size: 12px;"));
                coluna->addWidget(notas);
            }
            auto* cabecalho = new QHBoxLayout;
            cabecalho->setContentsMargins(16, 12, 16, 0);
            for (qsizetype i = 0; i < o_.cabecalho.size(); ++i) {
                auto* titulo = new QLabel(o_.cabecalho.at(i));
                titulo->setObjectName(QStringLiteral("Cabecalho ") + o_.cabecalho.at(i));
                titulo->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700;"));
                // Two titles split the row; the middle titles of more stand over centred columns.
                titulo->setAlignment(i == 0 ? Qt::AlignLeft : o_.cabecalho.size() > 2 ? Qt::AlignHCenter : Qt::AlignRight);
                // The stretch is 2 for the first title and 1 for each other: three titles share
                // the width as 2:1:1, two as 2:1.
                cabecalho->addWidget(titulo, i == 0 ? 2 : 1);
            }
            coluna->addLayout(cabecalho);
            coluna->addWidget(lista_, 1);
        }
    }
    corpo_->addWidget(conteudo_);

    // As a child of the content rather than of the page, the footer floats over the rows and
    // disappears with them when the stack turns to the empty state.
    rodape_ = new QWidget(conteudo_);
    rodape_->setObjectName(QStringLiteral("RodapeTotalizadores"));
    auto* rodapeLinha = new QHBoxLayout(rodape_);
    rodapeLinha->setContentsMargins(0, 0, 0, 0);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("CardTotalizadores"));
    card->setStyleSheet(QStringLiteral("#CardTotalizadores { background: white; border: 1px solid %1; border-radius: 16px; }")
                            .arg(AppTheme::lightGrey().name()));
    auto* cardLinha = new QHBoxLayout(card);
    if (o_.exportacaoNoCartao)
        cardLinha->setContentsMargins(15, 15, 15, 15);
    else
        cardLinha->setContentsMargins(15, 10, 10, 10);
    // With content of its own the card gets no labels and no eye: total_, quantidade_ and olho_
    // stay null.
    if (o_.conteudoCartao) {
        cardLinha->addWidget(o_.conteudoCartao, 1);
    } else {
        if (!o_.legendaQuantidade.isEmpty()) {
            auto* contagem = new QVBoxLayout;
            auto* legendaQuantidade = new QLabel(o_.legendaQuantidade);
            legendaQuantidade->setStyleSheet(QStringLiteral("font-size: 12px;"));
            contagem->addWidget(legendaQuantidade);
            quantidade_ = new QLabel;
            quantidade_->setObjectName(o_.chaveQuantidade);
            quantidade_->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700;"));
            contagem->addWidget(quantidade_);
            cardLinha->addLayout(contagem, 1);
            cardLinha->addSpacing(10);
        }
        auto* textos = new QVBoxLayout;
        auto* legenda = new QLabel(o_.legendaTotal);
        legenda->setStyleSheet(QStringLiteral("font-size: 12px;"));
        textos->addWidget(legenda);
        total_ = new QLabel;
        total_->setObjectName(o_.chaveTotal);
        total_->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700;"));
        textos->addWidget(total_);
        // With a count on the left, the total's two lines align right to close the row.
        if (quantidade_) {
            legenda->setAlignment(Qt::AlignRight);
            total_->setAlignment(Qt::AlignRight);
        }
        // The total takes the spare width only when nothing else does: the count already has
        // stretch 1, and export pieces inside the card are preceded by a stretch of their own.
        cardLinha->addLayout(textos, o_.exportacaoNoCartao || quantidade_ ? 0 : 1);
        olho_ = AppBarWidget::iconButton(AppIcons::visibilityOff(24, Qt::black), QStringLiteral("Visualizar totais"),
                                         QStringLiteral("IconBtnVisualizarTotaisCaixa"));
        // The click does not wait for the returned task; the coroutine goes on by itself while a
        // permission is being asked.
        connect(olho_, &QToolButton::clicked, this, [this] { alternarTotais(); });
        cardLinha->addWidget(olho_);
    }
    // The hidden card takes no room in the row, so this stretch is what pushes the export pieces
    // to the right.
    if (o_.semCartao) rodapeLinha->addStretch(1);
    // Nothing to lie over the body's end.
    rodape_->setVisible(!o_.semCartao || !o_.exportacao.isEmpty());
    rodapeLinha->addWidget(card, 1);
    card->setVisible(!o_.semCartao);
    if (o_.exportacaoNoCartao) {
        cardLinha->addStretch(1);
        for (QWidget* peca : o_.exportacao) cardLinha->addWidget(peca);
    } else {
        for (QWidget* peca : o_.exportacao) rodapeLinha->addWidget(peca, 0, Qt::AlignVCenter);
    }

    FiltrosWidget::Options filtros;
    filtros.onFechar = [this] {
        gavetaAberta_ = false;
        dispor();
    };
    // The inputs are moved out, so o_.filtros must not be read after this. aplicarFiltros is
    // copied instead, because dispor() keeps testing it to decide whether the panel and its button
    // exist.
    filtros_ = new FiltrosWidget(std::move(o_.filtros), o_.aplicarFiltros, FiltrosWidget::Orientation::landscape,
                                 std::move(filtros));
    // The panel is given a parent but no layout, which lets it slide over the body as a drawer.
    filtros_->setParent(this);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addWidget(corpo_, 1);
    textoCarregando_ = new QLabel;
    textoCarregando_->setProperty("role", QStringLiteral("bodyLarge"));
    carregando_ = new LoadWidget(false, textoCarregando_, false, this);
}

void ListagemFiltradaWidget::mostrar(bool ocupado, const QString& textoOcupado, bool semLinhas) {
    textoCarregando_->setText(textoOcupado);
    carregando_->setShown(ocupado);
    // A first search has no rows yet but is busy, so index 1 shows under the overlay; if it ends
    // without rows, the next call turns to index 0.
    corpo_->setCurrentIndex(semLinhas && !ocupado ? 0 : 1);
    dispor();
}

void ListagemFiltradaWidget::setTotal(double valor, bool oculto, bool exibirOlho) {
    // total_ and olho_ are created together, so this check covers the eye as well.
    if (!total_) return;
    total_->setText(oculto ? QStringLiteral("R$ •••••") : DoubleExtension::money(valor));
    olho_->setVisible(exibirOlho);
    // The icon tells the present state, not what a press would do: crossed out while the value is
    // masked.
    olho_->setIcon(oculto ? AppIcons::visibilityOff(24, Qt::black) : AppIcons::visibility(24, Qt::black));
}

void ListagemFiltradaWidget::setQuantidade(qsizetype quantidade) {
    if (quantidade_) quantidade_->setText(QString::number(quantidade));
}

void ListagemFiltradaWidget::abrirFiltros() {
    // A wide screen has no drawer to open: remembered open, it would cover the list once the
    // window narrowed.
    gavetaAberta_ = !filtrosAoLado();
    dispor();
}

void ListagemFiltradaWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dispor();
}

// The choice between panel and drawer can depend on the window around the page, which may differ
// from the one at the last resize, so it is made again on showing.
void ListagemFiltradaWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    dispor();
}

void ListagemFiltradaWidget::dispor() {
    using namespace listagem_filtrada_widget;
    // A wide screen keeps the panel beside the list; a narrow one opens it as a drawer.
    const bool telaGrande = filtrosAoLado();
    const bool comFiltros = bool(o_.aplicarFiltros);
    botaoFiltros_->setVisible(comFiltros && !telaGrande);
    // The same panel serves both forms. Only as a drawer is it told to close when the filters are
    // applied; beside the list it stays.
    filtros_->setOrientation(telaGrande ? FiltrosWidget::Orientation::landscape : FiltrosWidget::Orientation::portrait);
    filtros_->setPopOnAplicarFiltrosPressed(!telaGrande);
    // On a page of 1366 x 768 the panel starts at x 1026 and y 56 and measures 340 x 712, flush
    // with the right edge and below the bar.
    filtros_->setGeometry(width() - kLarguraFiltros, kAlturaBarra, kLarguraFiltros, height() - kAlturaBarra);
    filtros_->setVisible(comFiltros && (telaGrande || gavetaAberta_));
    filtros_->raise();
    // The margin narrows the body by exactly the panel's width when the two stand side by side. A
    // drawer leaves it at 0 and covers part of the list.
    corpo_->setContentsMargins(0, 0, comFiltros && telaGrande ? kLarguraFiltros : 0, 0);
    const int margem = 15;
    // For content 600 px high the footer starts at y 515 and ends at 595, inside the 90 px kept
    // free below the rows. The max() avoids a negative width when the content is narrower than
    // both margins.
    rodape_->setGeometry(margem, conteudo_->height() - kAlturaRodape + 5, std::max(0, conteudo_->width() - 2 * margem), 80);
    carregando_->setGeometry(rect());
    // Raised after the filter panel, so that the overlay covers the filters too.
    carregando_->raise();
}

bool ListagemFiltradaWidget::filtrosAoLado() const {
    if (!o_.filtrosAoLadoNaHorizontal) return LayoutManager::telaGrande(this);
    const QWidget* janela = window();
    // The comparison is strict: a square window gets the drawer.
    return janela->width() > janela->height();
}

QCoro::Task<> ListagemFiltradaWidget::alternarTotais() {
    // Without both callbacks the eye does nothing.
    if (!o_.totaisOcultos || !o_.alternarTotais) co_return;
    // A copy is made so that moving it into the call leaves o_.alternarTotais intact for the next
    // press.
    std::function<void()> alternar = o_.alternarTotais;
    co_await VisualizacaoTotaisCaixa::validaPermissaoUsuarioVerTotais(this, o_.app, o_.totaisOcultos(),
                                                                      o_.textoPermissaoTotais, std::move(alternar));
}
