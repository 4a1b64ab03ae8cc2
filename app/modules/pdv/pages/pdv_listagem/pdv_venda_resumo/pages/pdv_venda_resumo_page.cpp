/*
 * Shows the summary of one sale: customer, fiscal documents, totals, payments, receipts, returned
 * items and sold items, with an action menu beside the content or in a sliding drawer. The
 * controller holds the sale; its changed signal rebuilds the content through atualizar(), while
 * window size, menu state and loading messages go through dispor(), which just shows, hides and
 * places existing widgets. The first show event starts the load once, and a failed load ends in an
 * error dialog and a return to the previous route. Width greater than height selects two scrolling
 * columns, otherwise one, and the free helper functions at the top build the labels, rows, badges
 * and sections that the cards are made of.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/pages/pdv_venda_resumo_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/conta_pagar_receber/components/recebimento_pagamento_widget.h"
#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/modules/pdv/components/resumo_item_widget.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/controllers/pdv_venda_resumo_controller.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/resumo_item_devolucao_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/exceptions/venda_cliente_nota_fiscal_exception.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace pdv_venda_resumo_page {

// Width in pixels of the side menu; dispor() adds 40 to it for the drawer.
constexpr int kLarguraMenu = 300;

// Word wrap is on for every label built here. Empty style or key leaves the widget's defaults, so
// callers can pass a conditional style such as the result of riscado() directly. The label has no
// parent yet: the layout or tile it is added to takes ownership.
QLabel* rotulo(const QString& texto, const QString& estilo = {}, const QString& chave = {}) {
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    if (!estilo.isEmpty()) l->setStyleSheet(estilo);
    if (!chave.isEmpty()) l->setObjectName(chave);
    return l;
}

// The style ends in a semicolon and is empty when nothing is cancelled, so it can be appended to
// another declaration, as with the bold document number in cartoes().
QString riscado(bool cancelado) {
    return cancelado ? QStringLiteral("color: %1; text-decoration: line-through;").arg(AppTheme::error().name()) : QString();
}

QWidget* linha(const QString& esquerda, const QString& direita, const QString& estiloValor = {}) {
    auto* w = new QWidget;
    // The object name is built from the caption, colon included, so the "Troco:" row is named
    // "Linha Troco:". Changing a caption therefore also changes the name that a lookup would need.
    w->setObjectName(QStringLiteral("Linha ") + esquerda);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 2, 0, 2);
    // Stretch 1 gives the spare width to the caption and keeps the value against the right edge.
    h->addWidget(rotulo(esquerda), 1);
    auto* valor = rotulo(direita, estiloValor);
    valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h->addWidget(valor);
    return w;
}

QWidget* badge(const QString& texto, const QColor& cor, const QString& chave) {
    auto* l = new QLabel(texto);
    l->setObjectName(chave);
    QColor fundo = cor;
    fundo.setAlphaF(0.12);
    // The background needs HexArgb because the plain name() form drops the alpha and would paint
    // the tint as a solid colour, the same as the text.
    l->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 9px; padding: 2px 10px; font-size: 12px;")
                         .arg(cor.name(), fundo.name(QColor::HexArgb)));
    // Maximum keeps the badge from growing wider than its text when a column layout offers it the
    // full width.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

ExpansionTileDefault* secao(const QString& titulo, const QString& chave) {
    ExpansionTileDefaultOptions o;
    o.title = titulo;
    o.key = chave;
    auto* s = new ExpansionTileDefault(o);
    // The type selector limits the white rounded background to the tile, so labels and badges
    // inside it keep their own styles.
    s->setStyleSheet(QStringLiteral("ExpansionTileDefault { background: white; border-radius: 12px; }"));
    return s;
}

QWidget* chave(const QString& chaveAcesso) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(rotulo(QStringLiteral("Chave de acesso:")));
    auto* texto = rotulo(StringExtension::wordWrap(chaveAcesso), QStringLiteral("font-weight: 700;"), QStringLiteral("ChaveAcesso"));
    texto->setAlignment(Qt::AlignCenter);
    // Lets the user select the key with the mouse in order to copy it.
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(texto);
    return w;
}

}  // namespace pdv_venda_resumo_page

// Builds the permanent widgets once; the contents of the scroll areas are created later by
// atualizar(). podeExibirMenu has three states: false hides the menu everywhere, true keeps it
// beside the content, and no value lets the window's proportions decide.
PdvVendaResumoPage::PdvVendaResumoPage(std::shared_ptr<PdvVendaResumoController> controller, AppController* app,
                                       QString idVenda, std::optional<bool> podeExibirMenu,
                                       MenuLateraResumoVendaSelecionadaWidget::Acoes acoes, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), app_(app), idVenda_(std::move(idVenda)),
      podeExibirMenu_(podeExibirMenu) {
    // The style sheet below selects the page by this object name, so the two must change together.
    // WA_StyledBackground is needed for a QWidget subclass to paint a background that comes from a
    // style sheet.
    setObjectName(QStringLiteral("PdvVendaResumoPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#PdvVendaResumoPage { background: %1; }").arg(AppTheme::background().name()));
    botaoMenu_ = AppBarWidget::iconButton(AppIcons::moreVert(24, Qt::black), QStringLiteral("Menu"), QStringLiteral("BtnMenu"));
    connect(botaoMenu_, &QToolButton::clicked, this, [this] {
        gavetaAberta_ = !gavetaAberta_;
        dispor();
    });
    barra_ = new AppBarWidget(QStringLiteral("Negociação"), {.actions = {botaoMenu_}});
    corpo_ = new QWidget;
    // The three scroll areas share one setup. The content is resized to the viewport and
    // horizontal scrolling is off, so long text has to wrap; the transparent background lets the
    // page colour show between the cards.
    const auto rolagem = [](const QString& nome) {
        auto* s = new QScrollArea;
        s->setObjectName(nome);
        s->setWidgetResizable(true);
        s->setFrameShape(QFrame::NoFrame);
        s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        s->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        return s;
    };
    esquerda_ = rolagem(QStringLiteral("Resumo Linhas"));
    direita_ = rolagem(QStringLiteral("Resumo Cartoes"));
    unica_ = rolagem(QStringLiteral("Resumo"));
    auto* corpoLinha = new QHBoxLayout(corpo_);
    corpoLinha->setContentsMargins(15, 15, 15, 15);
    corpoLinha->setSpacing(15);
    // All three areas sit in the same row with equal stretch. dispor() shows either the first two,
    // which then split the width in half, or the third alone.
    corpoLinha->addWidget(esquerda_, 1);
    corpoLinha->addWidget(direita_, 1);
    corpoLinha->addWidget(unica_, 1);
    menuAoLado_ = new MenuLateraResumoVendaSelecionadaWidget(controller_, app_, false, acoes);
    menuAoLado_->setFixedWidth(pdv_venda_resumo_page::kLarguraMenu);
    corpoLinha->addWidget(menuAoLado_);
    // Set after the side menu was built, so just the drawer below is constructed with a fechar
    // that closes it. The side menu was given the caller's own fechar.
    acoes.fechar = [this] {
        gavetaAberta_ = false;
        dispor();
    };
    // The veil, the drawer and the loading label are direct children of the page and belong to no
    // layout. Their geometry and stacking come from dispor(), which must run after each size
    // change.
    veu_ = new QPushButton(this);
    veu_->setObjectName(QStringLiteral("MenuGavetaFundo"));
    // Clicking the veil closes the drawer without moving keyboard focus to it.
    veu_->setFocusPolicy(Qt::NoFocus);
    veu_->setStyleSheet(QStringLiteral("QPushButton { background: rgba(0, 0, 0, 128); border: none; }"));
    veu_->hide();
    connect(veu_, &QPushButton::clicked, this, [this] {
        gavetaAberta_ = false;
        dispor();
    });
    gaveta_ = new MenuLateraResumoVendaSelecionadaWidget(controller_, app_, true, acoes, this);
    gaveta_->setObjectName(QStringLiteral("MenuLateraResumoVendaSelecionadaWidget Gaveta"));
    carregando_ = new QLabel(this);
    carregando_->setObjectName(QStringLiteral("LoadWidget"));
    carregando_->setAlignment(Qt::AlignCenter);
    carregando_->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 200); font-size: 16px;"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra_);
    coluna->addWidget(corpo_, 1);
    connect(controller_.get(), &PdvVendaResumoController::changed, this, &PdvVendaResumoPage::atualizar);
    // A new loading message needs no new cards, so this goes to dispor() and not to atualizar().
    connect(&controller_->loading(), &LoadingStore::messageChanged, this, [this] { dispor(); });
    // Must stay last: atualizar() ends in dispor(), which uses every widget created above. It
    // draws whatever sale the controller holds before the load starts.
    atualizar();
}

// Comparing an empty optional with true or false yields false, so with no value both tests fail
// and the proportions decide: 1280 by 720 puts the menu at the side, 720 by 1280 does not.
bool PdvVendaResumoPage::menuAoLado() const {
    if (podeExibirMenu_ == false) return false;
    return podeExibirMenu_ == true || width() > height();
}

// With podeExibirMenu_ set to true this returns true together with menuAoLado(). dispor()
// therefore also checks that the side menu is absent before offering the button or the drawer.
bool PdvVendaResumoPage::menuEmGaveta() const {
    if (podeExibirMenu_ == false) return false;
    return podeExibirMenu_ == true || width() <= height();
}

// A page can be shown more than once, for instance after being hidden, so iniciado_ keeps the load
// to a single run. The zero timer lets the current event finish first, and with the page as its
// context it does not fire if the page is destroyed before then.
void PdvVendaResumoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    dispor();
    if (iniciado_) return;
    iniciado_ = true;
    QTimer::singleShot(0, this, [this] { iniciar(); });
}

// The page may be destroyed while the coroutine is suspended. The guarded pointer detects that,
// and the local copy of the controller pointer keeps the controller alive until the coroutine
// ends.
QCoro::Task<> PdvVendaResumoPage::iniciar() {
    QPointer<PdvVendaResumoPage> self(this);
    auto c = controller_;
    // co_await is not allowed inside a catch block, so the exception is stored here and shown
    // after the try statement.
    std::exception_ptr falha;
    try {
        co_await c->load(idVenda_);
        c->carregarClienteDoCadastro();
    } catch (const VendaClienteNotaFiscalException&) {
        // The summary shows the customer as the sale stored it.
    } catch (...) {
        falha = std::current_exception();
    }
    // Nothing is shown on success, or when the page went away during the load.
    if (!falha || !self) co_return;
    co_await ErrorDialog::show(self, falha);
    // The page can also disappear while the dialog is open. Checking again avoids popping a route
    // that belongs to another page.
    if (self) Navigator::instance().popRoute();
}

void PdvVendaResumoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The cards move between one column and two halves when the window turns.
    if ((width() > height()) != paisagem_)
        atualizar();
    else
        dispor();
}

// Safe to repeat at any time, as it derives everything from the current size, gavetaAberta_ and
// the loading state without creating or deleting widgets. A square window counts as portrait,
// matching atualizar().
void PdvVendaResumoPage::dispor() {
    const bool paisagem = width() > height();
    esquerda_->setVisible(paisagem);
    direita_->setVisible(paisagem);
    unica_->setVisible(!paisagem);
    menuAoLado_->setVisible(menuAoLado());
    botaoMenu_->setVisible(menuEmGaveta() && !menuAoLado());
    const int topo = barra_->height();
    // The drawer is 340 pixels wide but never wider than the page: a 320 pixel page gives 320.
    const int largura = std::min(pdv_venda_resumo_page::kLarguraMenu + 40, width());
    // gavetaAberta_ records the user's choice and is left alone here. An open drawer hides when
    // the side menu takes over and comes back if the window returns to portrait.
    const bool gavetaVisivel = gavetaAberta_ && menuEmGaveta() && !menuAoLado();
    veu_->setGeometry(0, topo, width(), height() - topo);
    veu_->setVisible(gavetaVisivel);
    // The order of the raise() calls sets the stacking: veil over the content, drawer over the
    // veil, loading label over both.
    veu_->raise();
    gaveta_->setGeometry(width() - largura, topo, largura, height() - topo);
    gaveta_->setVisible(gavetaVisivel);
    gaveta_->raise();
    const LoadingStore& loading = controller_->loading();
    carregando_->setText(loading.message());
    // Covers the whole page, app bar included, so clicks do not reach the widgets beneath while
    // loading.
    carregando_->setGeometry(rect());
    carregando_->setVisible(loading.isLoading());
    carregando_->raise();
}

// Returns a new unparented column on each call; the caller takes ownership by placing it in a
// layout.
QWidget* PdvVendaResumoPage::cartoes() {
    using namespace pdv_venda_resumo_page;
    const PdvVendaResumoController& c = *controller_;
    const VendaDto& v = c.venda();
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    if (v.vendaCancelada.value_or(false)) col->addWidget(badge(QStringLiteral("Cancelada"), AppTheme::error(), QStringLiteral("Cancelada")));
    const bool temNome = v.cliente && !v.cliente->nomeCliente.isEmpty();
    // The card also appears for a sale with no named customer if a document was entered for the
    // fiscal note; the name then reads "Cliente sem cadastro".
    if (temNome || !v.cpfCnpjNotaFiscal.isEmpty()) {
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("CardCliente"));
        card->setStyleSheet(QStringLiteral("#CardCliente { background: white; border-radius: 12px; }"));
        auto* cc = new QVBoxLayout(card);
        cc->addWidget(rotulo(temNome ? v.cliente->nomeCliente : QStringLiteral("Cliente sem cadastro"),
                             QStringLiteral("font-weight: 600;"), QStringLiteral("ClienteNome")));
        // The first filled value wins: the customer's CPF, then the customer's CNPJ, then the
        // document on the sale. The line is left out when all three are empty.
        QString sub;
        if (v.cliente && !v.cliente->cpfCliente.isEmpty())
            sub = QStringLiteral("CPF: ") + v.cliente->cpfCliente;
        else if (v.cliente && !v.cliente->cnpjCliente.isEmpty())
            sub = QStringLiteral("CNPJ: ") + v.cliente->cnpjCliente;
        else if (!v.cpfCnpjNotaFiscal.isEmpty())
            sub = QStringLiteral("CPF/CNPJ: ") + v.cpfCnpjNotaFiscal;
        if (!sub.isEmpty()) cc->addWidget(rotulo(sub, QString(), QStringLiteral("ClienteDocumento")));
        col->addWidget(card);
    }
    // Shared by the original note and its substitute, which can both be present. Cancellation
    // strikes out the heading and the number, and chaveSecao also names the number label so the
    // two cards stay distinguishable.
    const auto documento = [&](const NotaFiscalDto& nota, const QString& cabecalho, bool cancelada, bool emProcessamento,
                               const QString& chaveSecao) {
        auto* s = secao(QString(), chaveSecao);
        auto* titulo = new QWidget;
        auto* h = new QHBoxLayout(titulo);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(rotulo(cabecalho, riscado(cancelada)));
        if (emProcessamento) {
            QWidget* b = badge(QStringLiteral("Lote em processamento"), AppTheme::muted(), QStringLiteral("Lote em processamento"));
            b->setToolTip(QStringLiteral("Use a opção \"Consultar Lote NF-e\" no menu lateral."));
            h->addWidget(b);
        }
        h->addWidget(rotulo(QString::number(nota.numero) + QLatin1Char('/') + QString::number(nota.serie),
                            QStringLiteral("font-weight: 700;") + riscado(cancelada), chaveSecao + QStringLiteral(" Numero")));
        h->addStretch(1);
        s->setTitleTrailing(titulo);
        s->addChild(chave(nota.chaveAcesso));
        col->addWidget(s);
    };
    if (c.notaFiscal())
        documento(*c.notaFiscal(), c.modeloNotaFiscalDisplay() + QStringLiteral(" Núm/Série"), c.notaFiscalCancelada(), false,
                  QStringLiteral("CardNotaFiscal"));
    if (c.notaFiscalSubstituta())
        documento(*c.notaFiscalSubstituta(), QStringLiteral("NF-e Núm/Série"), c.notaFiscalSubstitutaCancelada(),
                  c.notaFiscalSubstitutaLoteEmProcessamento(), QStringLiteral("CardNotaFiscalSubstituta"));

    // The totals.
    auto* totais = secao(QString(), QStringLiteral("CardTotais"));
    auto* cab = new QWidget;
    auto* ch = new QHBoxLayout(cab);
    ch->setContentsMargins(0, 0, 0, 0);
    ch->addWidget(rotulo(QStringLiteral("Total"), QStringLiteral("font-weight: 600;")));
    if (c.qtdItens() > 0) ch->addWidget(rotulo(QStringLiteral("Itens: ") + QString::number(c.qtdItens())));
    // Counts come from the sale's own lists, and an empty list adds no label to the heading.
    if (!v.recebimentosPagamentos.isEmpty())
        ch->addWidget(rotulo(QStringLiteral("Recebimentos: ") + QString::number(v.recebimentosPagamentos.size())));
    if (!v.itensDevolvidos.isEmpty())
        ch->addWidget(rotulo(QStringLiteral("Devoluções: ") + QString::number(v.itensDevolvidos.size())));
    ch->addStretch(1);
    ch->addWidget(rotulo(DoubleExtension::money(v.valorTotal), QStringLiteral("font-weight: 700;"), QStringLiteral("ValorTotal")));
    totais->setTitleTrailing(cab);
    const double complementos = v.valorTotalComplementosItens.value_or(0);
    const double descontoItens = v.valorTotalDescontoReaisItens.value_or(0);
    const double taxas = v.valorTotalTaxasServico.value_or(0);
    // Both levels are tested because the fee row below reads through delivery and taxaEntrega.
    const bool entrega = v.delivery && v.delivery->taxaEntrega;
    const QString vermelho = QStringLiteral("color: %1;").arg(AppTheme::error().name());
    // The item value is shown when something else separates it from the sale value. A gross of 100
    // with no discount, delivery fee or service fee skips this row and goes straight to "Venda:".
    // Delivery or a service fee shows it even if the gross is zero, and complements alone do not
    // trigger it.
    if ((v.valorTotalBrutoItens > 0 && (descontoItens > 0 || v.descontoReais > 0)) || entrega || taxas > 0)
        totais->addChild(linha(QStringLiteral("Valor itens:"), DoubleExtension::money(v.valorTotalBrutoItens)));
    if (complementos > 0) totais->addChild(linha(QStringLiteral("Valor complementos:"), DoubleExtension::money(complementos)));
    if (descontoItens > 0)
        totais->addChild(linha(QStringLiteral("Desconto itens venda:"), QStringLiteral("-") + DoubleExtension::money(descontoItens), vermelho));
    if (v.descontoReais > 0)
        totais->addChild(linha(QStringLiteral("Desconto venda:"), QStringLiteral("-") + DoubleExtension::money(v.descontoReais), vermelho));
    if (taxas > 0) totais->addChild(linha(QStringLiteral("Taxas de serviço:"), DoubleExtension::money(taxas)));
    if (entrega) totais->addChild(linha(QStringLiteral("Taxa de entrega:"), DoubleExtension::money(v.delivery->taxaEntrega->valor)));
    totais->addChild(linha(QStringLiteral("Venda:"), DoubleExtension::money(v.valorTotalLiquido)));
    if (v.valorTotalLiquidoRecebimentos > 0)
        totais->addChild(linha(QStringLiteral("Recebimento:"), DoubleExtension::money(v.valorTotalLiquidoRecebimentos)));
    if (v.valorTotalLiquidoDevolucoes > 0)
        totais->addChild(linha(QStringLiteral("Devolução:"), QStringLiteral("-") + DoubleExtension::money(v.valorTotalLiquidoDevolucoes)));
    // This row appears when the sale and the receipts both contribute. With a sale of 100 and
    // receipts of 50 it follows them; with receipts at zero it is omitted, though the heading
    // still carries valorTotal.
    if (v.valorTotalLiquido > 0 && v.valorTotalLiquidoRecebimentos > 0)
        totais->addChild(linha(QStringLiteral("Total:"), DoubleExtension::money(v.valorTotal)));
    const auto divisor = [] {
        auto* d = new QFrame;
        d->setFrameShape(QFrame::HLine);
        d->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
        return d;
    };
    totais->addChild(divisor());
    const QList<VendaFormaPagamentoDto> formas = v.pagamento.formasPagamento();
    if (formas.isEmpty()) {
        auto* nenhuma = rotulo(QStringLiteral("Nenhuma forma de pagamento."), QStringLiteral("font-size: 12px;"));
        nenhuma->setAlignment(Qt::AlignCenter);
        totais->addChild(nenhuma);
    }
    const bool cancelada = v.vendaCancelada.value_or(false);
    // Normally every deleted payment is struck out. When the sale is both cancelled and deleted,
    // this is false, and a deleted payment is struck out just if the user had cancelled that
    // payment. Example: of two deleted payments in such a sale, one flagged
    // pagamentoCanceladoPeloUsuario, that one alone gets the line.
    const bool riscarTodos = !cancelada || !c.vendaDeletada();
    for (const VendaFormaPagamentoDto& f : formas) {
        const bool deletado = f.base && !f.base->dataHoraDeletado.isNull();
        const bool riscar = deletado && (riscarTodos || f.pagamentoCanceladoPeloUsuario);
        QString titulo = (f.formaPagamento ? EnumFormaPagamentoExtension::descricao(*f.formaPagamento) : QString()) + QLatin1Char(':');
        // Instalment details go on an indented second line of the same caption, keeping the amount
        // in a single row.
        if (!f.infoParcelaPOS().trimmed().isEmpty()) titulo += QStringLiteral("\n    ") + f.infoParcelaPOS();
        totais->addChild(linha(titulo, DoubleExtension::money(f.valor), riscado(riscar)));
    }
    totais->addChild(divisor());
    totais->addChild(linha(QStringLiteral("Total pago:"), DoubleExtension::money(v.valorPago)));
    if (v.valorTroco > 0) totais->addChild(linha(QStringLiteral("Troco:"), DoubleExtension::money(v.valorTroco)));
    col->addWidget(totais);
    return w;
}

// Works from a VendaStore built from the DTO on each call, because the receipt, return and item
// widgets take store objects. Like cartoes(), it returns a new widget that the caller must place.
QWidget* PdvVendaResumoPage::linhas() {
    using namespace pdv_venda_resumo_page;
    const VendaDto& v = controller_->venda();
    const std::shared_ptr<VendaStore> venda = VendaStoreFactory::fromDto(v);
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("LinhasVenda"));
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(5);
    if (v.numeroAtendimento)
        col->addWidget(rotulo(QStringLiteral("Número de atendimento: ") + QString::number(*v.numeroAtendimento),
                              QStringLiteral("font-size: 16px; font-weight: 600;")));
    const QString negrito = QStringLiteral("font-weight: 700;");
    if (!venda->recebimentos().isEmpty()) col->addWidget(rotulo(QStringLiteral("Recebimentos"), negrito));
    // The date is read once, so all receipt rows are given the same day even if midnight passes
    // during the loop.
    const QDate hoje = Clock::current().now().date();
    for (const auto& r : venda->recebimentos()) col->addWidget(new RecebimentoPagamentoWidget(*r, false, hoje));
    if (!venda->itensDevolvidos().isEmpty()) col->addWidget(rotulo(QStringLiteral("Itens devolvidos"), negrito));
    for (const auto& d : venda->itensDevolvidos()) col->addWidget(new ResumoItemDevolucaoWidget(d));
    const VendaItemStores itens = venda->itensAgrupados();
    if (!itens.isEmpty()) col->addWidget(rotulo(QStringLiteral("Itens vendidos"), negrito));
    // Raw addresses serve purely as identity. They stay valid during the loop because the items in
    // the list hold the compositions.
    QSet<const void*> composicoes;
    ResumoItemWidget::Opcoes opcoes;
    opcoes.exibirAtendente = v.tipoVenda == EnumTipoVenda::atendimento;
    for (const auto& item : itens) {
        // A multi-flavour composition is drawn once, by its first item.
        if (item->composicao) {
            // If A and B share a composition and C has none, A and C get a widget and B is
            // skipped. Items without a composition are never treated as duplicates.
            if (composicoes.contains(item->composicao.get())) continue;
            composicoes.insert(item->composicao.get());
        }
        col->addWidget(new ResumoItemWidget(item, opcoes));
    }
    col->addStretch(1);
    return w;
}

// Discards the old content and builds it again from the controller's current sale. Pointers to
// cards or rows must not be kept across a call, since setWidget() deletes the widget it replaces.
void PdvVendaResumoPage::atualizar() {
    using namespace pdv_venda_resumo_page;
    const VendaDto& v = controller_->venda();
    barra_->setTitle(QStringLiteral("Negociação") + QStringLiteral(" Nº ") + v.codigoVendaDisplay() + QLatin1Char(' ') +
                     v.tipoVendaDisplay());
    const auto observacao = [&]() -> QWidget* {
        // A note made up of spaces counts as empty. The null result is skipped by conteudo, so no
        // blank card or extra spacing appears.
        if (v.observacao.trimmed().isEmpty()) return nullptr;
        auto* s = secao(QStringLiteral("Observação"), QStringLiteral("CardObservacao"));
        s->addChild(rotulo(v.observacao));
        return s;
    };
    const auto conteudo = [](QWidget* a, QWidget* b, QWidget* c) {
        auto* w = new QWidget;
        auto* col = new QVBoxLayout(w);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(10);
        for (QWidget* parte : {a, b, c})
            if (parte) col->addWidget(parte);
        // The trailing stretch keeps the cards at the top when they are shorter than the viewport.
        col->addStretch(1);
        return w;
    };
    // Recorded before building, so that resizeEvent() compares later sizes with the layout
    // actually built.
    paisagem_ = width() > height();
    if (paisagem_) {
        esquerda_->setWidget(linhas());
        direita_->setWidget(conteudo(cartoes(), observacao(), nullptr));
        // takeWidget() hands ownership back, so the content must be deleted here. On the first
        // call it returns null, which delete accepts. Emptying the unused areas keeps a single
        // copy of the content, and of its object names, in the page.
        delete unica_->takeWidget();
    } else {
        // C++ does not fix the order in which these arguments are evaluated, so the three builders
        // must not depend on one another. The order on screen comes from their positions in the
        // call.
        unica_->setWidget(conteudo(cartoes(), linhas(), observacao()));
        delete esquerda_->takeWidget();
        delete direita_->takeWidget();
    }
    dispor();
}
