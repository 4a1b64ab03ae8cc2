/*
 * Shows a sale as rows of lines, shares and fees, and rebuilds all of them from the store at each
 * redraw. The constructor lays out the fixed frame once, a scroll area and an optional bar, and
 * redesenhar() fills it. The rows keep no state of their own: clicks leave through the callbacks
 * in Opcoes, and their effect comes back as a change of the store or a call to setMostrarPagos().
 * Store changes are gathered into one redraw per turn of the event loop.
 */
#include "app/modules/pdv/components/divisao_de_contas/venda_item_widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

QLabel* tituloVendaItem(const QString& texto, QWidget* parent) {
    auto* l = new QLabel(texto, parent);
    l->setFont(AppTheme::current().font(15, QFont::Bold));
    return l;
}

// Item rows and share rows both format quantities here, so a line and its shares read alike.
QString quantidadeVendaItem(double qtd) { return DoubleExtension::formatted(qtd); }

// Drawn rather than a text symbol: the shop's fonts need not hold the arrow glyphs.
QToolButton* botaoDividir(QWidget* parent, bool dividido) {
    // The icon and the tooltip tell a line already split (edit) from a whole one (split). The icon
    // takes its colour from the theme at build time, so a new theme colour shows once the rows are
    // rebuilt.
    auto* botao = new QToolButton(parent);
    botao->setIcon(QIcon(dividido ? AppIcons::edit(18, AppTheme::onSurface()) : AppIcons::callSplit(18, AppTheme::onSurface())));
    botao->setIconSize(QSize(18, 18));
    botao->setToolTip(dividido ? QStringLiteral("Alterar divisão") : QStringLiteral("Dividir"));
    // A click leaves the keyboard focus where it was; the check boxes of this widget do the same.
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

}  // namespace

// lista_ and listaLayout_ have no initial value in the header, so they must be set here before the
// closing redesenhar() uses them. The bar must exist by then too, because the redraw fills it.
VendaItemWidget::VendaItemWidget(std::shared_ptr<VendaStore> venda, Opcoes opcoes, QWidget* parent)
    : QWidget(parent), venda_(std::move(venda)), opcoes_(std::move(opcoes)) {
    setObjectName(QStringLiteral("VendaItemWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 15, 0, 0);
    auto* rolagem = new QScrollArea(this);
    // The list follows the width of the view, which lets long descriptions wrap instead of running
    // out sideways, where no scroll bar would reach them.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_ = new QWidget(rolagem);
    lista_->setObjectName(QStringLiteral("VendaItemLista"));
    listaLayout_ = new QVBoxLayout(lista_);
    // Its rows' amounts keep clear of the bar's strip.
    listaLayout_->setContentsMargins(8, 0, 8 + faixaDaBarraDeRolagem(rolagem), 0);
    rolagem->setWidget(lista_);
    coluna->addWidget(rolagem, 1);
    // Read only here: without the bar, barra_ and its three children stay null for the widget's
    // life, and redesenhar() tests barra_ before it touches them.
    if (opcoes_.mostrarBarra) {
        coluna->addSpacing(30);
        auto* divisor = new QFrame(this);
        divisor->setFrameShape(QFrame::HLine);
        coluna->addWidget(divisor);
        barra_ = new QWidget(this);
        barra_->setObjectName(QStringLiteral("BarraDividirConta"));
        auto* linha = new QHBoxLayout(barra_);
        valorSelecionado_ = new QLabel(barra_);
        valorSelecionado_->setObjectName(QStringLiteral("Valor a pagar selecionado"));
        valorSelecionado_->setFont(AppTheme::current().font(15, QFont::Bold));
        dica_ = new QLabel(QStringLiteral("Selecione os produtos acima para dividir a conta"), barra_);
        dica_->setObjectName(QStringLiteral("Dica dividir conta"));
        dica_->setProperty("role", QStringLiteral("small"));
        mostrarPagos_ = new QCheckBox(QStringLiteral("Mostrar pagos"), barra_);
        mostrarPagos_->setObjectName(QStringLiteral("Mostrar pagos"));
        mostrarPagos_->setFocusPolicy(Qt::NoFocus);
        // clicked comes from the operator alone, so the setChecked() in redesenhar() does not call
        // back. opcoes_.mostrarPagos is not changed here: the owner answers with
        // setMostrarPagos(), otherwise the next redraw puts the box back.
        connect(mostrarPagos_, &QCheckBox::clicked, this, [this](bool marcado) {
            if (opcoes_.onMostrarPagosChanged) opcoes_.onMostrarPagosChanged(marcado);
        });
        linha->addWidget(valorSelecionado_);
        linha->addWidget(dica_, 1);
        linha->addWidget(mostrarPagos_);
        coluna->addWidget(barra_);
    }
    // One redraw per burst of changes: a payment marks many shares at once.
    connect(venda_.get(), &ObservableStore::changed, this, [this] {
        // The first change books a zero timer and the ones that follow return here: ten changes in
        // a row give one redraw, once control is back in the event loop. The flag is cleared
        // before redesenhar(), so a change raised during the redraw books another. With this as
        // its context, the timer does nothing once the widget is destroyed.
        if (agendado_) return;
        agendado_ = true;
        QTimer::singleShot(0, this, [this] {
            agendado_ = false;
            redesenhar();
        });
    });
    redesenhar();
}

// Redraws at once rather than through the timer, and does not call onMostrarPagosChanged, so the
// owner can call it from that callback without a loop.
void VendaItemWidget::setMostrarPagos(bool mostrar) {
    if (opcoes_.mostrarPagos == mostrar) return;
    opcoes_.mostrarPagos = mostrar;
    redesenhar();
}

// One check box per share. The "1/3" is the place in the list given, not a stored number: the
// callers pass the shares not deleted, so deleting one of three renumbers the others as 1/2 and
// 2/2.
QWidget* VendaItemWidget::parcelas(const QList<std::shared_ptr<VendaItemPagamentoParcelaStore>>& lista, QWidget* parent) {
    auto* caixa = new QWidget(parent);
    auto* coluna = new QVBoxLayout(caixa);
    coluna->setContentsMargins(16, 0, 0, 0);
    coluna->setSpacing(2);
    const int n = static_cast<int>(lista.size());
    for (int i = 0; i < n; ++i) {
        const auto parcela = lista[i];
        QString texto = QStringLiteral("%1/%2 - %3 x %4")
                            .arg(i + 1)
                            .arg(n)
                            .arg(quantidadeVendaItem(parcela->quantidade()), DoubleExtension::money(parcela->valor()));
        if (parcela->pago()) texto += QStringLiteral(" (Pago)");
        auto* marca = new QCheckBox(texto, caixa);
        marca->setObjectName(QStringLiteral("Parcela %1").arg(parcela->base.id));
        marca->setFocusPolicy(Qt::NoFocus);
        // A paid share shows ticked but disabled; an unpaid one follows its selection and can be
        // clicked only when parcelasSelecionaveis allows it.
        marca->setChecked(parcela->pago() || parcela->selecionado());
        marca->setEnabled(opcoes_.parcelasSelecionaveis && !parcela->pago());
        connect(marca, &QCheckBox::clicked, this, [this, parcela, marca] {
            // The page decides: a refusal leaves the share as it was.
            marca->setChecked(parcela->selecionado());
            // The box had already toggled itself before clicked was raised, hence the write just
            // above. An accepted selection shows its tick at the next redraw.
            if (opcoes_.onSelecionarParcela) opcoes_.onSelecionarParcela(parcela);
        });
        // Only as wide as its text: a box stretched across the row would ignore most clicks on it.
        coluna->addWidget(marca, 0, Qt::AlignLeft);
    }
    return caixa;
}

// For a composed line, the item only stands for its composition: quantity, value, description,
// split state and shares come from the composition, while the object names and the callback still
// use the item.
QWidget* VendaItemWidget::linhaItem(const std::shared_ptr<VendaItemStore>& item) {
    auto* linha = new QFrame(lista_);
    linha->setObjectName(QStringLiteral("Item %1").arg(item->base().id));
    auto* coluna = new QVBoxLayout(linha);
    coluna->setContentsMargins(0, 4, 0, 4);
    auto* topo = new QHBoxLayout;
    const auto& composicao = item->composicao;
    const double qtd = composicao ? composicao->qtd() : item->qtd();
    const double valor = composicao ? composicao->valorTotalLiquido() : item->valorTotalLiquido();
    const QString descricao = composicao ? composicao->descricao : item->descricao();
    const QString texto = quantidadeVendaItem(qtd) + QStringLiteral(" x ") + descricao;
    linhas_ << texto;
    auto* rotulo = new QLabel(texto, linha);
    rotulo->setWordWrap(true);
    topo->addWidget(rotulo, 1);
    topo->addWidget(new QLabel(DoubleExtension::money(valor), linha));
    // The button exists only when there is a callback, so the click handler can call it untested.
    // The handler holds the item itself, which stays alive as long as the button.
    if (opcoes_.onTrailingTap) {
        const bool dividido = composicao ? composicao->dividido() : item->dividido();
        auto* dividir = botaoDividir(linha, dividido);
        dividir->setObjectName(QStringLiteral("Btn dividir ") + item->base().id);
        connect(dividir, &QToolButton::clicked, this, [this, item] { opcoes_.onTrailingTap(item, nullptr); });
        topo->addWidget(dividir);
    }
    coluna->addLayout(topo);
    if (opcoes_.mostrarParcelas)
        coluna->addWidget(parcelas(composicao ? composicao->parcelasNaoDeletadas() : item->parcelasNaoDeletadas(), linha));
    return linha;
}

// Laid out like an item row but without a quantity: the text kept in linhas_ is the fee's name
// alone.
QWidget* VendaItemWidget::linhaTaxa(const std::shared_ptr<VendaTaxaServicoStore>& taxa) {
    auto* linha = new QFrame(lista_);
    linha->setObjectName(QStringLiteral("Taxa %1").arg(taxa->base.id));
    auto* coluna = new QVBoxLayout(linha);
    coluna->setContentsMargins(0, 4, 0, 4);
    auto* topo = new QHBoxLayout;
    linhas_ << taxa->nome;
    topo->addWidget(new QLabel(taxa->nome, linha), 1);
    topo->addWidget(new QLabel(DoubleExtension::money(taxa->valor), linha));
    if (opcoes_.onTrailingTap) {
        auto* dividir = botaoDividir(linha, taxa->dividido());
        dividir->setObjectName(QStringLiteral("Btn dividir taxa ") + taxa->base.id);
        connect(dividir, &QToolButton::clicked, this, [this, taxa] { opcoes_.onTrailingTap(nullptr, taxa); });
        topo->addWidget(dividir);
    }
    coluna->addLayout(topo);
    if (opcoes_.mostrarParcelas) coluna->addWidget(parcelas(taxa->parcelasNaoDeletadas(), linha));
    return linha;
}

void VendaItemWidget::redesenhar() {
    // takeAt() hands over the layout entry but not its widget, so each is disposed of apart.
    // deleteLater() keeps an old row alive until its own click handler, which may have led here,
    // has returned. The final stretch has no widget.
    while (QLayoutItem* item = listaLayout_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    linhas_.clear();
    QList<std::shared_ptr<VendaItemStore>> itens;
    QSet<QString> composicoes;
    const VendaItemStores vivos = venda_->itensNaoCancelados();
    // Three live lines of one composition give one row, that of the first. The id is recorded
    // before the paid test, so a hidden paid composition does not come back through its second
    // line. A composition without an id gives no row.
    for (const auto& item : vivos) {
        if (item->composicao) {
            const QString id = item->composicao->base.id;
            if (id.isEmpty() || composicoes.contains(id)) continue;
            composicoes.insert(id);
        }
        if (!opcoes_.mostrarPagos) {
            const bool pago = item->composicao ? item->composicao->todasParcelasPagas() : item->todasParcelasPagas();
            if (pago) continue;
        }
        itens << item;
    }
    const VendaTaxaServicoStores taxas = venda_->preco.taxaServicoValorSelecionadas();
    // Looks at the live lines, not at the rows kept: when all are paid and hidden, the heading
    // still stands and the empty notice does not appear.
    const bool temVendidos = std::any_of(vivos.cbegin(), vivos.cend(), [](const auto& i) {
        return !i->composicao || !i->composicao->base.id.isEmpty();
    });
    if (temVendidos) {
        linhas_ << QStringLiteral("Itens vendidos");
        listaLayout_->addWidget(tituloVendaItem(QStringLiteral("Itens vendidos"), lista_));
    }
    for (const auto& item : itens) listaLayout_->addWidget(linhaItem(item));
    // Only the heading depends on isAtendimento(); the fee rows below are drawn for any kind of
    // sale.
    if (!taxas.isEmpty() && venda_->isAtendimento()) {
        linhas_ << QStringLiteral("Taxas em reais");
        listaLayout_->addWidget(tituloVendaItem(QStringLiteral("Taxas em reais"), lista_));
    }
    for (const auto& taxa : taxas) listaLayout_->addWidget(linhaTaxa(taxa));
    if (!temVendidos && taxas.isEmpty()) {
        auto* vazio = new QLabel(QStringLiteral("Nenhum item adicionado"), lista_);
        vazio->setAlignment(Qt::AlignCenter);
        vazio->setProperty("role", QStringLiteral("small"));
        listaLayout_->addWidget(vazio);
    }
    // Takes the spare height, so a short list stays at the top.
    listaLayout_->addStretch();
    // The value and the hint exclude each other: with 25,00 selected the value shows and "Mostrar
    // pagos" hides; at 0 it is the reverse. Without mostrarDica the label stays visible but empty,
    // and its stretch still holds the check box at the right.
    if (barra_) {
        const double selecionado = venda_->valorTotalItensTaxasServicoSelecionados();
        const bool algum = selecionado > 0;
        valorSelecionado_->setVisible(algum);
        valorSelecionado_->setText(QStringLiteral("Valor a pagar   ") + DoubleExtension::money(selecionado));
        dica_->setVisible(!algum);
        dica_->setText(opcoes_.mostrarDica ? QStringLiteral("Selecione os produtos acima para dividir a conta") : QString());
        mostrarPagos_->setVisible(!algum);
        mostrarPagos_->setChecked(opcoes_.mostrarPagos);
    }
}
