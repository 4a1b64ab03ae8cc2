/*
 * Draws one order in full, from its status, customer and address to items, totals and payment,
 * with the action bar below. The view holds no copy of the order's data: a signal from either
 * controller or from the order itself schedules a rebuild, and `reconstruir` throws the old
 * content away and builds it anew through `conteudo`. Buttons in that content start coroutines
 * that work through the delivery controller, whose changes lead back to the same rebuild. While
 * the view is visible with a loaded order it is also registered with the shared tick.
 */
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_forma_pagamento_entrega.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_momento_cobranca.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_button_widget.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_ordem_pagamento_widget.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_pedido_informacoes_auxiliares.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_pedido_status_widget.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_acoes_widget.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/pdv/components/resumo_item_widget.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_ordem_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/stores/rovix_store.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

constexpr int kMargemVistaPedido = 20;
constexpr int kAntesTituloVista = 30;

// Plain text format shows order data such as names and notes literally, even when it contains
// characters that look like markup. The colour goes through the palette, so it applies to this
// label alone.
QLabel* rotuloVista(const QString& t, int tamanho = 15, int peso = QFont::Normal, const QColor& cor = AppTheme::onSurface()) {
    auto* l = new QLabel(t);
    l->setFont(AppTheme::current().font(tamanho, peso));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, cor);
    l->setPalette(p);
    return l;
}

// A badge: text in `cor` on `fundo`, corners of 6. Given less room than its text needs, the
// text ends in an ellipsis; given it back, the whole text returns.
class SeloVista : public QLabel {
public:
    // The whole text is kept in `completo_`, because QLabel's own text may be the shortened one.
    // The margins set here are the ones `tamanhoPara` adds to the measured text.
    SeloVista(const QString& texto, QRgb cor, QRgb fundo, int peso) : completo_(texto) {
        setFont(AppTheme::current().font(12, peso));
        setContentsMargins(7, 3, 7, 3);
        setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; }")
                          .arg(QColor::fromRgba(cor).name(QColor::HexArgb), QColor::fromRgba(fundo).name(QColor::HexArgb)));
        // Keeps the whole text readable while the badge shows an ellipsis.
        setToolTip(texto);
        QLabel::setText(texto);
    }
    const QString& textoCompleto() const { return completo_; }
    // Measured from the whole text, not from what is displayed. A hint taken from the shortened
    // text would shrink with it, and the layout would have no reason to give the room back.
    QSize sizeHint() const override { return tamanhoPara(completo_); }
    QSize minimumSizeHint() const override { return tamanhoPara(QStringLiteral("…")); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // Shortens from `completo_` each time, so a wider badge recovers its text. Setting the
        // text here does not change the size hints, so the resize does not set off another one.
        QLabel::setText(fontMetrics().elidedText(completo_, Qt::ElideRight, contentsRect().width()));
    }

private:
    // Text 50 px wide gives 50 + 7 + 7 + 1 = 65. At that width 51 px remain between the margins,
    // so the text fits without being cut.
    QSize tamanhoPara(const QString& texto) const {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(texto) + m.left() + m.right() + 1, fontMetrics().height() + m.top() + m.bottom()};
    }
    QString completo_;
};

QLabel* seloVista(const QString& t, QRgb cor, QRgb fundo, int peso = QFont::Normal) { return new SeloVista(t, cor, fundo, peso); }

// The discount's label followed by the coupon's code and an information icon whose tooltip
// describes the coupon.
QWidget* rotuloComCupom(QLabel* rotulo, const VendaDeliveryStore& delivery) {
    // The row takes over `rotulo` through its layout. The stretch at the end keeps label, code and
    // icon together on the left.
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    // Labels wrap by default here; in this row the text must stay on one line beside the badge.
    rotulo->setWordWrap(false);
    h->addWidget(rotulo);
    QLabel* codigo = seloVista(delivery.codigoCupom, 0xFF43A047, 0x2643A047, QFont::Medium);
    codigo->setObjectName(QStringLiteral("cupom pedido"));
    h->addWidget(codigo, 0, Qt::AlignVCenter);
    auto* info = new QLabel;
    info->setObjectName(QStringLiteral("cupom descricao"));
    info->setPixmap(AppIcons::infoOutline(16, QColor::fromRgba(0xFF757575)));
    // A blank description falls back to a general text, so the icon has a tooltip in either case.
    info->setToolTip(delivery.descricaoCupom.trimmed().isEmpty() ? QStringLiteral("Desconto aplicado no pedido")
                                                                 : delivery.descricaoCupom);
    h->addWidget(info, 0, Qt::AlignVCenter);
    h->addStretch();
    return linha;
}

QPushButton* botaoTextoVista(const QString& rotulo, const QString& chave) {
    auto* b = new QPushButton(rotulo);
    b->setObjectName(chave);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

class SecoesVista {
public:
    // Adds to a layout it does not own, so it must not be used after that layout is gone.
    // `conteudo` keeps it as a local for the length of one build.
    explicit SecoesVista(QVBoxLayout* layout) : layout_(layout) {}
    void titulo(const QString& t, const QString& chave = {}) {
        // The gap belongs to the title, so a section that is left out leaves no empty space
        // behind.
        layout_->addSpacing(kAntesTituloVista);
        QLabel* l = rotuloVista(t, 16, QFont::Medium);
        // Object names are set only when a key is given; they let the widget be looked up later.
        if (!chave.isEmpty()) l->setObjectName(chave);
        layout_->addWidget(l);
    }
    QLabel* linha(const QString& t, const QString& chave = {}, const QColor& cor = AppTheme::onSurface()) {
        QLabel* l = rotuloVista(t, 15, QFont::Normal, cor);
        if (!chave.isEmpty()) l->setObjectName(chave);
        layout_->addWidget(l);
        return l;
    }
    // A label on the left, a widget on the right.
    void lado(QWidget* esquerda, QWidget* direita) {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        // The left side takes all spare width and so pushes the right side to the edge. `direita`
        // may be null, which leaves the left side alone in the row.
        h->addWidget(esquerda, 1);
        if (direita) h->addWidget(direita, 0, Qt::AlignRight | Qt::AlignVCenter);
        layout_->addLayout(h);
    }
    void valor(const QString& rotulo, double v, const QString& chave, bool forte = false) {
        // Wraps the text in a label and passes it to the overload below, which takes any widget as
        // the row's left side.
        valor(rotuloVista(rotulo), v, chave, forte);
    }
    void valor(QWidget* rotulo, double v, const QString& chave, bool forte = false) {
        QLabel* d = rotuloVista(DoubleExtension::money(v), 15, forte ? QFont::Bold : QFont::Normal);
        d->setObjectName(chave);
        // An amount stays on one line, whatever the length of the label beside it.
        d->setWordWrap(false);
        lado(rotulo, d);
    }
    void widget(QWidget* w) { layout_->addWidget(w); }

private:
    QVBoxLayout* layout_;
};

// Builds the charge line from when and how the customer pays. With a method X, payment in advance
// gives "Cobrança antecipada - X", an address delivery gives "Cobrança na Entrega - X", and
// anything else gives "Cobrança na Retirada - X". Without a method the dash is left out too. An
// order with no delivery data ends up in the last form, as each pointer is tested before use.
QString linhaCobrancaVista(const VendaStore& p) {
    const auto& pagamento = p.delivery() ? p.delivery()->pagamento() : nullptr;
    const auto forma = pagamento ? pagamento->formaPagamentoEntrega() : std::nullopt;
    const QString metodo = forma ? EnumDeliveryFormaPagamentoEntregaHelper::descricao(*forma) : QString();
    if (pagamento && pagamento->momentoCobranca() == EnumDeliveryMomentoCobranca::cobrancaAntecipada)
        return QStringLiteral("Cobrança antecipada ") + (metodo.isEmpty() ? QString() : QStringLiteral("- ") + metodo);
    const bool entrega = p.delivery() && p.delivery()->tipoEntrega() == EnumDeliveryTipoEntrega::entregaNoEndereco;
    return QStringLiteral("Cobrança na ") + (entrega ? QStringLiteral("Entrega") : QStringLiteral("Retirada")) +
           (metodo.isEmpty() ? QString() : QStringLiteral(" - ") + metodo);
}

// A marketplace order whose address has no city code cannot be dispatched as it stands.
bool enderecoNaoLocalizado(const VendaStore& p) {
    // Other orders are never reported here. For those that are checked, a gap anywhere in the
    // chain counts as not found: no customer, no address, no city, or a city without a code.
    if (!p.isIFood()) return false;
    const auto& cliente = p.cliente();
    const auto& endereco = cliente ? cliente->endereco() : nullptr;
    return !endereco || !endereco->cidade() || !endereco->cidade()->codCidade;
}

}  // namespace

// `d.pedido` and `d.controller` are copied because the action bar receives them as well; the tick
// and the delivery service have one taker each and are moved.
DeliveryPedidoWidget::DeliveryPedidoWidget(Dependencias d, QWidget* parent)
    : QWidget(parent),
      pedido_(d.pedido),
      controller_(d.controller),
      tick_(std::move(d.tick)),
      carregando_(new LoadWidget(false)),
      semPedido_(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum pedido selecionado."))),
      scroll_(new QScrollArea),
      acoes_(new DeliveryPedidoAcoesWidget(d.pedido, d.controller, std::move(d.deliveryService))) {
    setObjectName(QStringLiteral("DeliveryPedidoWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(carregando_, 1);
    layout->addWidget(semPedido_, 1);
    scroll_->setObjectName(QStringLiteral("scroll pedido"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll_, 1);
    layout->addWidget(acoes_);
    // All three signals go to the scheduler and not straight to `reconstruir`, so a burst of them
    // costs one rebuild.
    connect(pedido_.get(), &DeliveryPedidoController::pedidoChanged, this, &DeliveryPedidoWidget::agendarReconstrucao);
    connect(pedido_.get(), &DeliveryPedidoController::isLoadingChanged, this, &DeliveryPedidoWidget::agendarReconstrucao);
    connect(controller_.get(), &DeliveryController::changed, this, &DeliveryPedidoWidget::agendarReconstrucao);
    // The first build runs at once, so the widget has a consistent state before any signal
    // arrives.
    reconstruir();
}

// A percentage fee is turned into an amount by the order's pricing, while a fixed one already is
// an amount. `indice` must be a valid position in the order's list of fees.
double DeliveryPedidoWidget::valorTaxaServico(const VendaStore& pedido, int indice) {
    const auto& taxa = pedido.taxasServico().at(indice);
    return taxa->isPercentual() ? pedido.preco.valorTaxaServicoPercentual(*taxa) : taxa->valor;
}

// Several changes in one turn of the event loop rebuild once.
void DeliveryPedidoWidget::agendarReconstrucao() {
    // A rebuild already waiting will read the newest state, so further requests add nothing.
    if (reconstrucaoAgendada_) return;
    reconstrucaoAgendada_ = true;
    // A zero timer runs on a later turn of the event loop. The rebuild deletes the content's
    // buttons, so this lets the click handler that caused the change return first. With `this` as
    // context, the timer is dropped if the widget is destroyed.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so a change signalled while it runs schedules another one
        // instead of being lost.
        reconstrucaoAgendada_ = false;
        reconstruir();
    });
}

// Sets the visible parts, follows the right order's signals, and replaces the scrolled content.
// The action bar is refreshed on each pass, even when it has just been hidden.
void DeliveryPedidoWidget::reconstruir() {
    const std::shared_ptr<VendaStore>& pedido = pedido_->pedido();
    const bool carregando = pedido_->isLoading();
    carregando_->setShown(carregando);
    carregando_->setVisible(carregando);
    semPedido_->setVisible(!carregando && !pedido);
    scroll_->setVisible(!carregando && pedido);
    acoes_->setVisible(!carregando && pedido);
    acoes_->atualizar();
    // `seguido_` does not keep the order alive; if the order is already gone, lock gives null and
    // there is nothing to disconnect. An order that was only replaced must be disconnected, or its
    // later changes would still rebuild this view.
    if (auto antigo = seguido_.lock(); antigo != pedido) {
        if (antigo) disconnect(antigo.get(), nullptr, this, nullptr);
        if (pedido) connect(pedido.get(), &ObservableStore::changed, this, &DeliveryPedidoWidget::agendarReconstrucao);
        seguido_ = pedido;
    }
    // Read before the content is removed, since the scroll bar loses its range along with it.
    // Putting it back below keeps the operator's place across a rebuild; Qt limits the value to
    // the new range.
    const int posicao = scroll_->verticalScrollBar() ? scroll_->verticalScrollBar()->value() : 0;
    // takeWidget hands the old content over to the caller, so it has to be deleted here. On the
    // first build it returns null, which delete accepts.
    delete scroll_->takeWidget();
    seguirTick();
    // While loading, or without an order, the scroll area stays empty and hidden.
    if (!pedido || carregando) return;
    scroll_->setWidget(conteudo(*pedido));
    scroll_->verticalScrollBar()->setValue(posicao);
}

// Registers with the tick only while the widget is on screen with a loaded order, and lets go
// otherwise. Rebuilds, shows and hides all call it, so the registration follows both the order and
// the visibility.
void DeliveryPedidoWidget::seguirTick() {
    const std::shared_ptr<VendaStore>& pedido = pedido_->pedido();
    if (isVisible() && pedido && !pedido_->isLoading()) tick_->acompanhar(this, {pedido->delivery()});
    else tick_->largar(this);
}

void DeliveryPedidoWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The widget already counts as visible at this point, so a loaded order is registered again.
    seguirTick();
}

void DeliveryPedidoWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // isVisible is already false when this event arrives, so the call ends in the release branch.
    seguirTick();
}

// The order's own link and the current settings must both agree. The settings store may be null,
// and that counts as switched off.
bool DeliveryPedidoWidget::appDoEntregadorLigado(const VendaStore& p) const {
    return p.possuiVinculacaoERovixHabilitado() && controller_->rovix() && controller_->rovix()->rovixHabilitado();
}

// Needs an order with delivery data, since `delivery` is read without a test; `conteudo` calls it
// only after checking that.
QWidget* DeliveryPedidoWidget::secaoEntregadorCabecalho(const VendaStore& p) {
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(QStringLiteral("Entregador"));
    titulo->setObjectName(QStringLiteral("titulo entregador"));
    titulo->setFont(AppTheme::current().font(16, QFont::Medium));
    h->addWidget(titulo);
    const auto& delivery = p.delivery();
    const auto statusRovix = delivery->statusRovix();
    // Once delivered or finished the driver can no longer be changed, so there is no button at
    // all.
    if (!delivery->statusEmEntregue() && !delivery->statusEmFinalizado()) {
        // A driver who accepted the delivery in the app is not replaced from here.
        const bool aceito = statusRovix == EnumStatusEntregaRovix::aceito;
        QPushButton* trocar = botaoTextoVista(aceito ? QString() : p.entregador() ? QStringLiteral("ALTERAR") : QStringLiteral("SELECIONAR"),
                                         QStringLiteral("btn entregador"));
        // After acceptance the button stays in the row, but without text and disabled. Otherwise
        // it reads "ALTERAR" when a driver is set and "SELECIONAR" when none is.
        trocar->setEnabled(!aceito);
        connect(trocar, &QPushButton::clicked, this, [this] { trocarEntregador(); });
        h->addWidget(trocar);
    }
    // Offered only after a refusal, and only for an order linked with the driver app.
    if (p.possuiVinculacaoERovixHabilitado() && statusRovix == EnumStatusEntregaRovix::recusado) {
        QPushButton* reenviar = botaoTextoVista(QStringLiteral("REENVIAR"), QStringLiteral("btn reenviar"));
        // The order is read at the click, not stored when the button is built.
        connect(reenviar, &QPushButton::clicked, this, [this] { reenviarAoApp(pedido_->pedido()); });
        h->addWidget(reenviar);
    }
    h->addStretch();
    // The badge needs a status that is still open, the app switched on and an order not yet
    // finished. The status is tested first, because it is optional and is read right after.
    if (statusRovix && EnumStatusEntregaRovixHelper::naoFinalizado(*statusRovix) && appDoEntregadorLigado(p) && !p.pedidoFinalizado()) {
        QLabel* chip = seloVista(EnumStatusEntregaRovixHelper::descricao(*statusRovix),
                                 EnumStatusEntregaRovixHelper::foregroundColor(*statusRovix).rgba(),
                                 EnumStatusEntregaRovixHelper::backgroundColor(*statusRovix).rgba());
        chip->setObjectName(QStringLiteral("status rovix"));
        h->addWidget(chip);
    }
    return linha;
}

// Builds the whole column from the order's present values; nothing in it updates by itself, so a
// change needs a new build. The returned widget has no parent, and the scroll area takes ownership
// in `reconstruir`.
QWidget* DeliveryPedidoWidget::conteudo(const VendaStore& p) {
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("conteudo pedido"));
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(kMargemVistaPedido, kMargemVistaPedido, kMargemVistaPedido, kEspacoFinal);
    layout->setSpacing(4);
    SecoesVista s(layout);
    const auto& delivery = p.delivery();
    const auto& cliente = p.cliente();

    s.widget(rotuloVista(QStringLiteral("Venda - ") + p.codigoVendaDisplay(), 22, QFont::Normal));
    s.linha(QStringLiteral("Pedido realizado no ") + p.integrador(), QStringLiteral("origem pedido"));
    if ((p.isIFood() || p.isCatalogoOnline()) && delivery) s.linha(DeliveryPedidoInformacoesAuxiliares::texto(*delivery));

    layout->addSpacing(16);
    s.lado(rotuloVista(DateTimeExtension::formatted(p.dataHoraCriado()), 12), new DeliveryPedidoStatusWidget(p.toVendaDeliveryListaStore()));
    // Stays null without a fiscal note, and `lado` then leaves the right side out.
    QLabel* nota = nullptr;
    if (!p.idNotaFiscal().isEmpty())
        nota = p.cancelada() ? seloVista(QStringLiteral("Nota fiscal cancelada"), 0xFFE53935, 0x1AE53935)
                             : seloVista(QStringLiteral("Nota fiscal emitida"), 0xFF43A047, 0x1A43A047);
    if (nota) nota->setObjectName(QStringLiteral("nota fiscal pedido"));
    s.lado(rotuloVista(p.clienteDisplay(), 15, QFont::Medium), nota);
    if (cliente && !cliente->cpfCnpj().trimmed().isEmpty()) s.linha(QStringLiteral("Documento: ") + cliente->cpfCnpj());
    // The address line is skipped when its text is blank, so the customer block shows no gap for
    // it.
    if (cliente && cliente->endereco()) {
        const QString endereco = cliente->endereco()->enderecoCompleto();
        if (!endereco.trimmed().isEmpty()) s.linha(endereco, QStringLiteral("endereco cliente"));
    }
    s.linha(cliente ? cliente->fone() : QString());
    if (enderecoNaoLocalizado(p)) {
        s.linha(QStringLiteral("O endereço do cliente não foi encontrado."), QStringLiteral("endereco nao encontrado"), AppTheme::error());
        auto* selecionar = new DeliveryButtonWidget(
            QStringLiteral("SELECIONAR CLIENTE"),
            {.fundo = QColor::fromRgba(0xFFFFEBEE), .texto = AppTheme::error(), .splash = QColor::fromRgba(0xFFFFCDD2),
             .key = QStringLiteral("btn selecionar cliente")},
            [this] { selecionarCliente(); });
        // Passed as the left side of a row, with nothing on the right.
        s.lado(selecionar, nullptr);
    }

    if (p.numeroAtendimento()) s.titulo(QStringLiteral("Número de atendimento: ") + QString::number(*p.numeroAtendimento()));

    s.titulo(QStringLiteral("Entrega/Cobrança"));
    // An optional: empty without delivery data, and the comparisons with it below are then false.
    const auto tipo = delivery ? delivery->tipoEntrega() : std::nullopt;
    s.linha(tipo ? EnumDeliveryTipoEntregaHelper::descricao(*tipo) : QString());
    s.linha(linhaCobrancaVista(p), QStringLiteral("cobranca pedido"));

    // The driver's section is for address deliveries past the confirmation step. The test of
    // `delivery` also guards the direct reads inside the block and in the section's header.
    if (tipo == EnumDeliveryTipoEntrega::entregaNoEndereco && delivery && !delivery->statusAguardandoConfirmacao()) {
        layout->addSpacing(kAntesTituloVista);
        s.lado(secaoEntregadorCabecalho(p), nullptr);
        const auto& entregador = p.entregador();
        const auto statusRovix = delivery->statusRovix();
        QWidget* localizacao = nullptr;
        // Following the driver needs all of it at once: the order on its way, a driver, an id in
        // the driver app, the driver's acceptance, and the app switched on. If one is missing, the
        // name stands alone in the row.
        if (delivery->statusEmSaiuParaEntrega() && entregador && !delivery->idPedidoAppEntregador().isEmpty() &&
            statusRovix == EnumStatusEntregaRovix::aceito && appDoEntregadorLigado(p)) {
            auto* ver = new QPushButton(QIcon(AppIcons::mapPin(18, AppTheme::current().colors().primary)), QStringLiteral("VER LOCALIZAÇÃO"));
            ver->setObjectName(QStringLiteral("btn ver localizacao"));
            ver->setFlat(true);
            connect(ver, &QPushButton::clicked, this, [this] { verLocalizacao(); });
            localizacao = ver;
        }
        s.lado(rotuloVista(entregador ? entregador->nome() : QStringLiteral("Entregador não selecionado")), localizacao);
    }

    if (!p.observacao().trimmed().isEmpty()) {
        s.titulo(QStringLiteral("Observação"));
        s.linha(p.observacao());
    }

    s.titulo(QStringLiteral("Itens"));
    // The stores of one multi-flavour item draw it once, with its flavours.
    QSet<const void*> composicoes;
    for (const auto& item : p.itens()) {
        // Items belong together when they share the same composition object, so the pointer itself
        // is the key. Three stores of one such item give one row, drawn at the first of them;
        // items without a composition each get their own.
        if (item->composicao) {
            if (composicoes.contains(item->composicao.get())) continue;
            composicoes.insert(item->composicao.get());
        }
        auto* linha = new ResumoItemWidget(item, {.salvo = false});
        linha->setObjectName(QStringLiteral("item pedido"));
        s.widget(linha);
    }

    if (const auto ultima = p.ultimaOrdemPagamento()) {
        s.titulo(QStringLiteral("Ordem de pagamento"));
        // The callbacks share ownership of this order, so a click acts on the order that was drawn
        // even if the controller has moved on.
        const std::shared_ptr<VendaStore> pedido = pedido_->pedido();
        // A callback left empty tells the payment widget that the action is not available:
        // resending depends on the order's own rule, removing on the payment still being pending.
        std::function<void()> reenviar;
        if (p.podeReenviarUltimaOrdemPagamento()) reenviar = [this, pedido] { reenviarOrdemPagamento(pedido); };
        std::function<void()> remover;
        if (ultima->pendente()) remover = [this, pedido] { removerOrdemPagamento(pedido); };
        s.widget(new DeliveryOrdemPagamentoWidget(ultima, std::move(reenviar), std::move(remover)));
    }

    s.titulo(QStringLiteral("Totais"));
    s.valor(QStringLiteral("Valor itens"), p.valorTotalLiquidoItens(), QStringLiteral("valor itens"));
    if (p.temDesconto()) {
        QLabel* rotulo =
            rotuloVista(QStringLiteral("Desconto (") + DoubleExtension::numberFormat(p.descontoPercentual(), 2) + QStringLiteral("%)"));
        rotulo->setObjectName(QStringLiteral("rotulo desconto"));
        // True only when there is delivery data, which is why it can be dereferenced for the
        // coupon's label.
        const bool cupom = delivery && !delivery->idConfigCupomDesconto.isEmpty();
        s.valor(cupom ? rotuloComCupom(rotulo, *delivery) : rotulo, p.preco.descontoReaisTotal(), QStringLiteral("valor desconto"));
    }
    // An order without a delivery fee still gets the row, with a value of zero.
    s.valor(QStringLiteral("Taxa de entrega"), p.valorTaxaEntrega().value_or(0), QStringLiteral("valor taxa entrega"));
    // One row for each fee, in the order's sequence. They all share one object name, so a lookup
    // by that name finds several.
    for (int i = 0; i < p.taxasServico().size(); ++i)
        s.valor(p.taxasServico().at(i)->nome, valorTaxaServico(p, i), QStringLiteral("valor taxa servico"));
    s.valor(QStringLiteral("Total a pagar"), p.valorTotal(), QStringLiteral("valor total"), true);
    s.valor(QStringLiteral("Total pago"), p.valorPago(), QStringLiteral("valor pago"));
    // Unlike the rows above, change is listed only when there is some.
    if (p.valorTroco() > 0) s.valor(QStringLiteral("Troco"), p.valorTroco(), QStringLiteral("valor troco"));

    const auto& pagamento = delivery ? delivery->pagamento() : nullptr;
    const auto forma = pagamento ? pagamento->formaPagamentoEntrega() : std::nullopt;
    // Recorded payments take precedence. The form agreed for the delivery is shown only while
    // nothing has been paid.
    if (p.temPagamento()) {
        const QString pago = p.pagoDescricaoDisplay();
        if (forma) s.titulo(QStringLiteral("Forma de pagamento") + (pago.trimmed().isEmpty() ? QString() : QStringLiteral(" (") + pago + ')'));
        const std::pair<bool, const char*> tipos[] = {
            {p.temPagamentoEmCartaoCredito(), "Cartão de crédito"}, {p.temPagamentoEmCartaoDebito(), "Cartão de débito"},
            {p.temPagamentoEmValeAlimentacao(), "Vale Alimentação"}, {p.temPagamentoEmValeRefeicao(), "Vale Refeição"},
            {p.temPagamentoEmCrediario(), "Crediário"},          {p.temPagamentoEmDinheiro(), "Dinheiro"},
            {p.pagamento()->temPagamentoEmPix(), "Pix"},          {p.pagamento()->temPagamentoEmOutros(), "Outros"}};
        // The kinds do not exclude each other: an order paid partly by card and partly in cash
        // lists both.
        for (const auto& [tem, rotulo] : tipos)
            if (tem) s.linha(QString::fromUtf8(rotulo));
    } else if (forma) {
        layout->addSpacing(kAntesTituloVista);
        // Pix leaves this line empty; the other forms show their description. `pagamento` cannot
        // be null in this branch, because `forma` was read from it.
        s.linha(*forma == EnumDeliveryFormaPagamentoEntrega::pix ? QString() : EnumDeliveryFormaPagamentoEntregaHelper::descricao(*forma),
                QStringLiteral("forma pagamento entrega"));
        if (*forma == EnumDeliveryFormaPagamentoEntrega::dinheiro) {
            const double troco = pagamento->troco();
            QString linha = QStringLiteral("Troco para: ") + DoubleExtension::money(troco);
            // The amount to bring is what the customer hands over less the total. For a total of
            // 80 and change for 100 the line adds 20. With 80 or 0 there is nothing to bring, and
            // the line ends after the first amount.
            if (troco > 0 && troco > p.valorTotal()) linha += QStringLiteral(", levar ") + DoubleExtension::money(troco - p.valorTotal());
            s.linha(linha, QStringLiteral("troco para"));
        } else if (!pagamento->bandeiraCartao().trimmed().isEmpty()) {
            s.linha(QStringLiteral("Bandeira: ") + pagamento->bandeiraCartao());
        }
    }

    if (!p.criadoPeloProprioDispositivo()) {
        layout->addSpacing(kAntesTituloVista);
        // The grey box names the device that took the order, empty when it is not listed.
        QString nomeDispositivo;
        // The first device with the order's id decides. A device without a name gives the same
        // empty text as one that is not in the list.
        for (const DispositivoClienteDto& d : controller_->dispositivos())
            if (d.idDispositivo == p.idDispositivo()) {
                nomeDispositivo = d.nome.value_or(QString());
                break;
            }
        auto* caixa = new QFrame;
        caixa->setObjectName(QStringLiteral("dispositivo pedido"));
        // The leading dot limits the style to QFrame itself. QLabel derives from QFrame, so
        // without the dot the icon and the name inside would get the grey box too.
        caixa->setStyleSheet(QStringLiteral(".QFrame { background: #E0E0E0; border-radius: 6px; }"));
        auto* linha = new QHBoxLayout(caixa);
        linha->setContentsMargins(8, 6, 8, 6);
        auto* icone = new QLabel;
        icone->setPixmap(AppIcons::infoOutline(18, QColor::fromRgba(0xFF757575)));
        linha->addWidget(icone);
        QLabel* nome = rotuloVista(nomeDispositivo, 15, QFont::Medium, QColor::fromRgba(0xFF757575));
        nome->setObjectName(QStringLiteral("nome dispositivo pedido"));
        linha->addWidget(nome);
        s.lado(caixa, nullptr);
    }
    // Takes up the height left over in a tall window, so the sections stay together at the top.
    layout->addStretch();
    return area;
}

// Started from a click, with no caller awaiting it, so a failure has to be shown here. The bool
// result is dropped; only an exception is reported.
QCoro::Task<> DeliveryPedidoWidget::reenviarOrdemPagamento(std::shared_ptr<VendaStore> pedido) {
    QPointer<DeliveryPedidoWidget> self(this);
    try {
        QCoro::Task<bool> envio =
            controller_->enviarOrdemPagamento(pedido, pedido->toDto(), QStringLiteral("Reenviando ordem de pagamento..."), false);
        co_await std::move(envio);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

// Asks first and removes only on "Excluir". As with resending, no caller awaits it, so errors end
// in the dialog below.
QCoro::Task<> DeliveryPedidoWidget::removerOrdemPagamento(std::shared_ptr<VendaStore> pedido) {
    QPointer<DeliveryPedidoWidget> self(this);
    // The controller is needed after the question has been answered, when the widget's member may
    // no longer exist.
    const std::shared_ptr<DeliveryController> controller = controller_;
    try {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("Excluir");
        QCoro::Task<bool> pergunta = ConfirmDialog::confirm(
            this, QStringLiteral("Excluir Ordem de Pagamento"),
            QStringLiteral("Deseja excluir a ordem de pagamento?\nEssa ação não poderá ser desfeita."), opcoes);
        const bool sim = co_await std::move(pergunta);
        // A view closed during the question cancels the removal, just like a refusal.
        if (!self || !sim) co_return;
        // Read after the answer, so it is the order's last payment at that moment rather than when
        // the question opened.
        const std::shared_ptr<VendaOrdemPagamentoStore> ordem = pedido->ultimaOrdemPagamento();
        // Captures shared pointers and not `this`, so the removal keeps what it works on even if
        // the view closes during the wait.
        std::function<QCoro::Task<>(LoadingDialogController&)> remocao = [controller, pedido, ordem](LoadingDialogController&) {
            return controller->removerOrdemPagamento(pedido, ordem);
        };
        QCoro::Task<> espera = LoadingDialog::whileAwaiting(this, QStringLiteral("Excluindo ordem de pagamento..."), std::move(remocao));
        co_await std::move(espera);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

// The board logs the app's own failures; what reaches here is an order no longer open.
QCoro::Task<> DeliveryPedidoWidget::reenviarAoApp(std::shared_ptr<VendaStore> pedido) {
    // The view may close while the order is being sent, and the error dialog needs it as parent.
    QPointer<DeliveryPedidoWidget> self(this);
    try {
        QCoro::Task<> envio = controller_->reenviarPedidoRovix(std::move(pedido));
        co_await std::move(envio);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}
