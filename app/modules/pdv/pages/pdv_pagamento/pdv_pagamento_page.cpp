/*
 * Builds the payment screen of a sale and runs what the operator does there, from adding a payment
 * to finishing the sale or leaving it. montar() draws the whole content from the sale's current
 * state. Changes in the controller queue a new drawing through agendarRedesenho(), so handlers
 * change the stores, not the widgets. Taps and keys pass a habilitado() check and then run as
 * coroutines through executar(), holding the page by QPointer because it can close while a dialog
 * is awaited. Flags such as pronto_, ocupado_, finalizando_ and fechado_ decide which input
 * counts, and paths that fail must set them back.
 */
#include "app/modules/pdv/pages/pdv_pagamento/pdv_pagamento_page.h"

#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"

#include <algorithm>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/components/botoes_forma_pagamento_widget.h"
#include "app/modules/pdv/components/desconto_dialog.h"
#include "app/modules/pdv/components/dividir_produto_dialog.h"
#include "app/modules/pdv/components/divisao_de_contas/ratear_conta_dialog.h"
#include "app/modules/pdv/components/divisao_de_contas/venda_item_widget.h"
#include "app/modules/pdv/components/pagamento_estornado_dialog.h"
#include "app/modules/pdv/components/pdv_pagamento_dialogos.h"
#include "app/modules/pdv/components/pdv_valores_widget.h"
#include "app/modules/pdv/pages/pdv_pagamento/ordem_pagamento_load/ordem_pagamento_load_widget.h"
#include "app/modules/pdv/components/status_alerta_widget.h"
#include "app/modules/pdv/pages/pdv_pagamento/impressao_digital_venda.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/date_time/date_picker_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/buttons/button_default_style.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/router/modular.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "app/shared/utils/logger.h"

namespace {

// How long, in milliseconds, linhaPagamento() draws the editable payments in the larger font after
// realcar().
constexpr int kRealceMs = 300;
// Holds a row's position in formasPagamentos() at the time the row was built. eventFilter() uses
// it both to recognise a payment row and to find its payment, so it must be set on the row frame
// itself.
const char* const kIndicePagamentoProp = "indicePagamentoPdv";
// A button that acts only while the page takes input: drawn enabled exactly then.
const char* const kSegueHabilitadoProp = "segueHabilitadoPdv";

// A text button of the page bound to `teclas`, acting only while `acao` is given; `legenda`
// replaces the caption the keys would make.
ShortcutButton* botaoPagamentoPage(const QString& texto, const QString& chave, QList<ShortcutActivator> teclas,
                                   std::function<void()> acao, std::function<std::optional<bool>()> ativo,
                                   bool primario, QWidget* parent, const QString& legendaFixa = QString()) {
    ShortcutButton::Options o;
    o.text = texto;
    o.activators = std::move(teclas);
    o.debounce = true;
    o.onPressed = std::move(acao);
    o.isActive = std::move(ativo);
    // The captures are copies because the ShortcutButton keeps this function and calls it outside
    // this scope.
    o.builder = [chave, primario, legendaFixa](const QString& legenda, std::function<void()> pressed) -> QAbstractButton* {
        auto* b = new QPushButton(legendaFixa.isEmpty() ? legenda : legendaFixa);
        b->setObjectName(chave);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(primario ? 50 : 40);
        // A button without a callable is drawn disabled. The same test guards the connection
        // below, since a click that called an empty std::function would throw
        // std::bad_function_call.
        b->setEnabled(static_cast<bool>(pressed));
        if (primario) {
            const QColor cor = AppTheme::current().colors().primary;
            b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 6px; font-weight: 700; "
                                            "font-size: 16px; } QPushButton:disabled { background: #BDC1C6; }")
                                 .arg(cor.name()));
        } else {
            // The options beside the title ("F6 - Desconto na venda", "F12 - OPÇÕES").
            b->setStyleSheet(outlinedButtonStyleSheet());
        }
        // With b as the context object, the connection ends together with the button.
        if (pressed) QObject::connect(b, &QPushButton::clicked, b, pressed);
        return b;
    };
    auto* botao = new ShortcutButton(std::move(o), parent);
    // The suffix keeps the wrapper's name apart from that of the push button, so a search for
    // chave alone finds the button and not the wrapper.
    botao->setObjectName(chave + QStringLiteral(" shortcut"));
    // The mark sits on the wrapper, not on the push button. mostrarHabilitado() looks for it there
    // and then combines the page's state with the wrapper's own enabled().
    botao->setProperty(kSegueHabilitadoProp, true);
    return botao;
}

// An entry of the options menu: its label and key on a shortcut button; a click or the key,
// while the menu is open, picks the entry as a click on its row would.
DefaultPopupMenuItem entradaMenuComAtalhoPagamento(const QString& texto, Qt::Key tecla, int valor) {
    // valor is what the menu returns when this entry is picked, and abrirMenuOpcoes() switches on
    // it. Only the drawn content is replaced below; the value stays that of the text entry.
    DefaultPopupMenuItem entrada = DefaultPopupMenuItem::text(texto, [valor] { return QVariant(valor); });
    entrada.content = [texto, tecla]() -> QWidget* {
        // The press handler is written before the button exists, so both share this holder, which
        // is filled once the button is made. As a QPointer it reads null after the button is
        // destroyed, and the handler's loop then does not run.
        auto botao = std::make_shared<QPointer<QWidget>>();
        ShortcutButton::Options o;
        o.text = texto;
        o.activators = {{tecla}};
        o.onPressed = [botao] {
            // Climbs from the button through its parents to the menu row that contains it. Picking
            // that row gives the same result as a click on it, whatever widgets lie between the
            // two.
            for (QWidget* w = *botao; w; w = w->parentWidget())
                if (auto* linha = qobject_cast<PopupMenuEntry*>(w)) {
                    linha->pick();
                    return;
                }
        };
        o.builder = [texto](const QString& legenda, std::function<void()> pressed) -> QAbstractButton* {
            auto* b = new QPushButton(legenda);
            b->setObjectName(QStringLiteral("Menu ") + texto);
            b->setFlat(true);
            b->setFocusPolicy(Qt::NoFocus);
            b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 0; }"));
            if (pressed) QObject::connect(b, &QPushButton::clicked, b, pressed);
            return b;
        };
        auto* atalho = new ShortcutButton(std::move(o));
        *botao = atalho;
        return atalho;
    };
    return entrada;
}

QLabel* rotuloPagamentoPage(const QString& texto, const QString& chave, int tamanho, int peso, QWidget* parent) {
    auto* l = new QLabel(texto, parent);
    l->setObjectName(chave);
    l->setFont(AppTheme::current().font(tamanho, peso));
    return l;
}

// Money taken on this visit that no stored copy of the sale knows of yet: a charge made (a PIX
// paid, a card charged) on a payment not saved.
bool cobrancaNaoSalva(const std::shared_ptr<VendaFormaPagamentoStore>& f) {
    // Two decisions rest on this test: sair() gives back the charges it finds, and
    // validarComCloud() carries them over to the newer copy of the sale. A condition changed here
    // changes both. Once pagamentoSalvo() is true, the charge counts for neither.
    return f->transacaoAtiva() && !f->transacaoNovaOrdemPagamento() && !f->pagamentoSalvo();
}

}  // namespace

// The order of the steps matters: the controller gets its sale first, the missing shares are added
// next, the starting state is recorded after that, and only then are the widgets built from it.
PdvPagamentoPage::PdvPagamentoPage(Partes partes, const QVariantMap& argumentos, QWidget* parent)
    : QWidget(parent), controller_(std::move(partes.controller)), app_(partes.app), dialogos_(std::move(partes.dialogos)),
      delivery_(std::move(partes.delivery)),
      abertura_(std::move(partes.abertura)), ordemPagamento_(std::move(partes.ordemPagamento)) {
    setObjectName(QStringLiteral("PdvPagamentoPage"));
    setFocusPolicy(Qt::StrongFocus);
    setProperty("shortcutScope", true);
    // The dialogs use this page as their context for as long as it exists; the destructor takes it
    // away again.
    if (dialogos_) dialogos_->setContexto(this);
    // Arguments that were not given read as false, because toBool() of an invalid QVariant is
    // false.
    popToPDV_ = argumentos.value(QStringLiteral("popToPDV")).toBool();
    transacaoPendente_ = argumentos.value(QStringLiteral("transacaoPendente")).toBool();
    const auto passada = argumentos.value(QStringLiteral("venda")).value<std::shared_ptr<VendaStore>>();
    // A std::exception from the cash check or from a load is logged and does not stop the page: it
    // is still built, from the sale the controller holds after this block.
    try {
        if (passada) {
            vendaPassada_ = true;
            controller_->verificarCaixaAberto();
            // Must come before the load below, which takes the sale, its type and its customer
            // from controller_->venda().
            controller_->setVenda(passada);
            controller_->carregarNfeConfig();
        }
        // Reached without the sale screen: the counter loads for this sale first.
        if (!controller_->dadosEmpresa())
            controller_->load(controller_->venda()->tipoVenda(), controller_->venda(), controller_->venda()->cliente());
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    venda_ = controller_->venda();

    // Until this timer fires pronto_ is false: tratarTecla() swallows digits, and
    // salvarOuFinalizar() returns at once. Taking the focus brings the keyboard to the page, and
    // the buttons are updated right away, without waiting for the queued redraw.
    connect(&prontoTimer_, &AppTimer::timeout, this, [this] {
        pronto_ = true;
        setFocus(Qt::OtherFocusReason);
        mostrarHabilitado();
        agendarRedesenho();
    });
    prontoTimer_.setSingleShot(true);
    prontoTimer_.start(kAtrasoProntoMs);
    connect(&realceTimer_, &AppTimer::timeout, this, [this] {
        realce_ = false;
        agendarRedesenho();
    });
    realceTimer_.setSingleShot(true);

    if (podeDividirConta()) {
        // Every part of the bill gets one whole share, so a share can be picked for payment.
        // Those shares are the page's, not the operator's: an unchanged table stays unchanged,
        // so its bill can still be closed.
        const bool inalterada = venda_->hash() && !venda_->alterada();
        for (const auto& composicao : venda_->composicoes())
            if (composicao->parcelasNaoDeletadas().isEmpty()) composicao->dividirEmParcelas(1);
        // Items that belong to a composition are skipped, since the loop above gave the share to
        // the composition itself. The second argument is the number of decimal places, the same
        // one dividirProduto() takes from the product's unit.
        for (const auto& item : venda_->itensNaoCancelados())
            if (!item->composicao && item->parcelasNaoDeletadas().isEmpty()) item->dividirEmParcelas(1, 2);
        for (const auto& taxa : venda_->taxasServico())
            if (taxa->isValor() && taxa->parcelasNaoDeletadas().isEmpty()) taxa->dividirEmParcelas(1);
        if (inalterada) venda_->setHash(venda_->generateHash());
    }
    // Taken after the shares above were added, so they belong to the starting state. sair()
    // compares with this value to decide whether to ask before discarding.
    impressao_ = std::make_unique<ImpressaoDigitalVenda>(venda_);
    hashAbertura_ = impressao_->atual();
    // Clones, so that later edits on the page do not reach them. sair() looks up removed payments
    // here by id, to learn whether the sale already had them when the page opened.
    if (venda_->pagamento())
        for (const auto& f : venda_->pagamento()->getPagamentos()) pagamentosAbertura_ << f->clone();

    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    // The route never closes by itself: a back request runs the page's own leaving.
    auto* corpo = new QWidget;
    raiz_ = new QVBoxLayout(corpo);
    raiz_->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(new PopScopeWidget(corpo, false, this, [this](bool saiu) {
        if (!saiu) voltar();
    }));
    connect(controller_.get(), &ObservableStore::changed, this, &PdvPagamentoPage::agendarRedesenho);
    qApp->installEventFilter(this);
    landscape_ = true;
    // At this point the page may not have its final size, so the shape chosen here is provisional;
    // resizeEvent() builds again if the real size has the other shape.
    montar();
}

PdvPagamentoPage::~PdvPagamentoPage() {
    // Done before the members are destroyed, so that no event sent meanwhile makes eventFilter()
    // read them.
    qApp->removeEventFilter(this);
    // sair() copies dialogos_ into its print callback, so the object can outlive the page; it must
    // not keep a pointer to it.
    if (dialogos_) dialogos_->setContexto(nullptr);
}

// Only an attendance can be split, and only when there is something to share: an item not
// cancelled, an entry in recebimentos(), or a selected fee of fixed value. The constructor relies
// on the same answer to create the first shares, and montar() to show them.
bool PdvPagamentoPage::podeDividirConta() const {
    if (!controller_->isAtendimento()) return false;
    if (!venda_->itensNaoCancelados().isEmpty() || !venda_->recebimentos().isEmpty()) return true;
    return !venda_->preco.taxaServicoValorSelecionadas().isEmpty();
}

void PdvPagamentoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // At once, not queued: the page gets its size before it first shows, and a layout of the
    // other shape left up until a queued rebuild would take a tap on a button that then goes.
    if ((width() > height()) != landscape_) montar();
}

// Joins requests: if one handler changes five things, the first call queues a montar() and the
// other four return at the flag. The flag is cleared before montar() runs, so a change that
// happens during the build queues another one and is not lost. With this as the timer's context,
// nothing runs once the page is destroyed.
void PdvPagamentoPage::agendarRedesenho() {
    if (agendado_) return;
    agendado_ = true;
    QTimer::singleShot(0, this, [this] {
        agendado_ = false;
        montar();
    });
}

void PdvPagamentoPage::setOcupado(bool ocupado) {
    if (ocupado_ == ocupado) return;
    ocupado_ = ocupado;
    // The buttons change at once, so no further press lands on one that still looks active. The
    // rebuild is needed as well, because montar() decides while building whether shares can be
    // selected and divided.
    mostrarHabilitado();
    agendarRedesenho();
}

void PdvPagamentoPage::realcar() {
    realce_ = true;
    realceTimer_.start(kRealceMs);
    agendarRedesenho();
}

std::function<void()> PdvPagamentoPage::quandoHabilitado(std::function<void()> acao) {
    // No action in means no action out, which is how a button comes to be drawn disabled. A real
    // action is wrapped so that habilitado() is asked at the moment of the press, not when the
    // button was built.
    if (!acao) return {};
    return [this, acao = std::move(acao)] {
        if (habilitado()) acao();
    };
}

// Gives the shortcut keys the same live condition that quandoHabilitado() gives the action.
std::function<std::optional<bool>()> PdvPagamentoPage::teclasAtivas() {
    return [this] { return std::optional<bool>(habilitado()); };
}

void PdvPagamentoPage::mostrarHabilitado() {
    if (!conteudo_) return;
    // Wrapped shortcut buttons: the inner button is enabled only if both the page and the wrapper
    // allow it, so "Finalizar" without an action stays grey when the page becomes ready. button()
    // can be null and is skipped.
    for (ShortcutButton* b : conteudo_->findChildren<ShortcutButton*>())
        if (b->property(kSegueHabilitadoProp).toBool() && b->button()) b->button()->setEnabled(habilitado() && b->enabled());
    // Plain buttons that carry the mark themselves, such as the remove button of a payment row.
    for (QAbstractButton* b : conteudo_->findChildren<QAbstractButton*>())
        if (b->property(kSegueHabilitadoProp).toBool()) b->setEnabled(habilitado());
}

void PdvPagamentoPage::executar(std::function<QCoro::Task<>()> acao) { AcaoPdv::executar(this, std::move(acao)); }

void PdvPagamentoPage::montar() {
    // After the page has been closed, a rebuild that was still queued must not draw it again. Code
    // that sets fechado_ and then stays here has to clear it and ask for a redraw.
    if (fechado_) return;
    // The controller may have moved to another sale since the last build; the widgets and the
    // later actions must use that one.
    if (venda_ != controller_->venda()) venda_ = controller_->venda();
    landscape_ = width() > height();
    // The scroll position lives on the old content, written there by cartaoPagamentos(), and is
    // read before that content goes. On the first build there is none and it is 0.
    const int rolagem = conteudo_ ? conteudo_->property("rolagemPagamentos").toInt() : 0;
    if (conteudo_) {
        conteudo_->hide();
        raiz_->removeWidget(conteudo_);
        // The deletion is left to the event loop. A handler of one of the old widgets may still be
        // running, and the payment order card is still a child of this content: cartaoPagamentos()
        // moves it to the new list below. Deleted at once, the card would be made anew on each
        // redraw and would check its order each time.
        conteudo_->deleteLater();
    }
    auto* conteudo = new QWidget;
    conteudo->setObjectName(landscape_ ? QStringLiteral("PagamentoLandscape") : QStringLiteral("PagamentoPortrait"));
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    if (landscape_) {
        AppBarOptions barra;
        barra.actions = {opcoes(false, conteudo)};
        barra.automaticallyImplyLeading = false;
        barra.key = QStringLiteral("AppBarPagamento");
        auto* appBar = new AppBarWidget(QStringLiteral("Pagamento"), barra, conteudo);
        auto* voltarBtn = AppBarWidget::iconButton(AppIcons::arrowBack(22, AppTheme::onSurface()), QStringLiteral("Voltar"),
                                                   QStringLiteral("Btn voltar"), appBar);
        connect(voltarBtn, &QToolButton::clicked, this, &PdvPagamentoPage::voltar);
        if (auto* l = qobject_cast<QHBoxLayout*>(appBar->layout())) l->insertWidget(0, voltarBtn);
        coluna->addWidget(appBar);
        auto* corpo = new QHBoxLayout;
        corpo->setContentsMargins(12, 12, 12, 12);
        corpo->setSpacing(12);
        auto* esquerda = new QFrame(conteudo);
        esquerda->setObjectName(QStringLiteral("CartaoItensPagamento"));
        esquerda->setStyleSheet(QStringLiteral("#CartaoItensPagamento { background: white; border-radius: 8px; }"));
        auto* colunaEsquerda = new QVBoxLayout(esquerda);
        const bool dividir = podeDividirConta();
        VendaItemWidget::Opcoes o;
        o.mostrarPagos = controller_->mostrarPagos();
        o.mostrarParcelas = dividir;
        // Fixed for the life of this widget, as are the callbacks below; a change of habilitado()
        // reaches them through the rebuild that setOcupado() or the ready timer queues.
        o.parcelasSelecionaveis = dividir && habilitado();
        o.mostrarBarra = dividir;
        QPointer<PdvController> c(controller_.get());
        o.onMostrarPagosChanged = [c](bool mostrar) {
            if (c) c->setMostrarPagos(mostrar);
        };
        if (dividir && habilitado()) {
            o.onSelecionarParcela = [this](std::shared_ptr<VendaItemPagamentoParcelaStore> p) {
                AcaoPdv::executarAgora(this, [this, p] { selecionarParcela(p); });
            };
            o.onTrailingTap = [this](std::shared_ptr<VendaItemStore> i, std::shared_ptr<VendaTaxaServicoStore> t) {
                executar([this, i, t]() -> QCoro::Task<> { return dividirProduto(i, t); });
            };
        }
        colunaEsquerda->addWidget(new VendaItemWidget(venda_, o, esquerda), 1);
        auto* divisor = new QFrame(esquerda);
        divisor->setFrameShape(QFrame::HLine);
        colunaEsquerda->addWidget(divisor);
        colunaEsquerda->addWidget(new PdvValoresWidget(venda_, false, esquerda));
        corpo->addWidget(esquerda, 1);
        auto* direita = new QVBoxLayout;
        direita->addWidget(cartaoPagamentos(conteudo), 1);
        direita->addWidget(areaAcoes(conteudo));
        corpo->addLayout(direita, 1);
        coluna->addLayout(corpo, 1);
    } else {
        auto* topo = new QHBoxLayout;
        topo->setContentsMargins(8, 8, 8, 0);
        auto* voltarBtn = AppBarWidget::iconButton(AppIcons::arrowBack(22, AppTheme::onSurface()), QStringLiteral("Voltar"),
                                                   QStringLiteral("Btn voltar"), conteudo);
        connect(voltarBtn, &QToolButton::clicked, this, &PdvPagamentoPage::voltar);
        topo->addWidget(voltarBtn);
        // A narrow page without any option to offer drops the title: at 480 pixels with no option
        // there is only a stretch, which still keeps the options area at the right edge. At 600
        // pixels or more the title is shown in either case.
        if (width() >= 600 || algumaOpcaoDisponivel()) {
            auto* titulo = rotuloPagamentoPage(QStringLiteral("Pagamento"), QStringLiteral("Titulo pagamento"), 20,
                                               QFont::Bold, conteudo);
            topo->addWidget(titulo, 1);
        } else {
            topo->addStretch(1);
        }
        topo->addWidget(opcoes(true, conteudo));
        coluna->addLayout(topo);
        auto* corpo = new QVBoxLayout;
        corpo->setContentsMargins(12, 8, 12, 12);
        corpo->addWidget(cartaoPagamentos(conteudo), 1);
        corpo->addWidget(areaAcoes(conteudo));
        coluna->addLayout(corpo, 1);
    }
    raiz_->addWidget(conteudo);
    conteudo_ = conteudo;
    // Has to follow the assignment of conteudo_, because it searches that widget for the marked
    // buttons.
    mostrarHabilitado();
    // Queued because the new scroll bar has no range until the list is laid out; setting the value
    // now would cut it to the current maximum. The scroll area is the timer's context, so a
    // further rebuild that destroys it also drops the call.
    if (auto* area = conteudo->findChild<QScrollArea*>(QStringLiteral("RolagemPagamentos")))
        QTimer::singleShot(0, area, [area, rolagem] { area->verticalScrollBar()->setValue(rolagem); });
}

QWidget* PdvPagamentoPage::cartaoPagamentos(QWidget* parent) {
    auto* cartao = new QFrame(parent);
    cartao->setObjectName(QStringLiteral("CartaoPagamentos"));
    cartao->setStyleSheet(QStringLiteral("#CartaoPagamentos { background: white; border-radius: 8px; }"));
    auto* coluna = new QVBoxLayout(cartao);
    auto* area = new QScrollArea(cartao);
    area->setObjectName(QStringLiteral("RolagemPagamentos"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the position on the content widget, where the next montar() reads it before replacing
    // that widget.
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { if (conteudo_) conteudo_->setProperty("rolagemPagamentos", v); });
    auto* lista = new QWidget(area);
    auto* colunaLista = new QVBoxLayout(lista);
    // The list is rebuilt on every change: its rows keep clear of the bar's strip.
    colunaLista->setContentsMargins(0, 0, faixaDaBarraDeRolagem(area), 0);
    // Portrait has no column of items with the sale's values under it, so the values open this
    // list and scroll along with the payments.
    if (!landscape_) {
        colunaLista->addWidget(new PdvValoresWidget(venda_, false, lista));
        auto* divisor = new QFrame(lista);
        divisor->setFrameShape(QFrame::HLine);
        colunaLista->addWidget(divisor);
    }
    // The wait panel of the sale's latest payment order while it is neither finished nor cancelled.
    const std::shared_ptr<VendaOrdemPagamentoStore> ordem = venda_->ultimaOrdemPagamento();
    if (ordem && !ordem->finalizada() && !ordem->cancelada() && ordemPagamento_) {
        // A card is reused only for the sale it was made for. The sale is held weakly, so the
        // card's record does not keep it alive; a sale that is gone locks to null, which also
        // differs from venda_ and removes the card. After the delete the pointer reads null, and
        // the next test makes a new card.
        if (cartaoOrdem_ && vendaCartaoOrdem_.lock() != venda_) delete cartaoOrdem_.data();
        if (!cartaoOrdem_) {
            cartaoOrdem_ = new OrdemPagamentoLoadWidget(venda_, ordemPagamento_, lista);
            vendaCartaoOrdem_ = venda_;
        }
        // Takes the card out of the old content before that is destroyed.
        cartaoOrdem_->setParent(lista);
        colunaLista->addWidget(cartaoOrdem_);
        // Qt hides a widget when it gets a new parent, so a reused card has to be shown again.
        cartaoOrdem_->show();
    }
    const FormasPagamentoStores pagamentos =
        venda_->pagamento() ? venda_->pagamento()->formasPagamentos() : FormasPagamentoStores{};
    if (pagamentos.isEmpty()) {
        auto* mensagem = new QLabel(controller_->mensagemPagamentoPage(), lista);
        mensagem->setObjectName(QStringLiteral("Mensagem pagamento"));
        mensagem->setAlignment(Qt::AlignCenter);
        mensagem->setProperty("role", QStringLiteral("small"));
        colunaLista->addWidget(mensagem);
    }
    for (int i = 0; i < pagamentos.size(); ++i) colunaLista->addWidget(linhaPagamento(pagamentos[i], i, lista));
    colunaLista->addStretch();
    area->setWidget(lista);
    coluna->addWidget(area, 1);

    auto* divisor = new QFrame(cartao);
    divisor->setFrameShape(QFrame::HLine);
    coluna->addWidget(divisor);
    if (venda_->temValorAReceber()) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(rotuloPagamentoPage(QStringLiteral("Total pago"), QStringLiteral("Rotulo total pago"), 16,
                                             QFont::Normal, cartao));
        linha->addStretch();
        const double pago = venda_->pagamento() ? venda_->pagamento()->valorTotalPago() : 0;
        linha->addWidget(rotuloPagamentoPage(DoubleExtension::money(pago), QStringLiteral("Total pago"), 16, QFont::Bold, cartao));
        coluna->addLayout(linha);
    }
    auto* linha = new QHBoxLayout;
    // One flag picks the caption, the amount, the amount's object name and the red colour
    // together, so the row speaks of change or of what is left to pay, but not of both.
    const bool troco = venda_->temTroco();
    auto* rotulo = rotuloPagamentoPage(troco ? QStringLiteral("Troco/Saída") : QStringLiteral("Falta pagar"),
                                       QStringLiteral("Rotulo restante"), 16, QFont::Normal, cartao);
    auto* valor = rotuloPagamentoPage(DoubleExtension::money(troco ? venda_->valorTroco() : venda_->valorRestante()),
                                      troco ? QStringLiteral("Troco") : QStringLiteral("Falta pagar"), 16, QFont::Bold, cartao);
    if (troco) {
        rotulo->setStyleSheet(QStringLiteral("color: #D32F2F;"));
        valor->setStyleSheet(QStringLiteral("color: #D32F2F;"));
    }
    linha->addWidget(rotulo);
    linha->addStretch();
    linha->addWidget(valor);
    coluna->addLayout(linha);
    return cartao;
}

QWidget* PdvPagamentoPage::linhaPagamento(const std::shared_ptr<VendaFormaPagamentoStore>& f, int indice, QWidget* parent) {
    auto* linha = new QFrame(parent);
    linha->setObjectName(QStringLiteral("Pagamento %1").arg(indice));
    linha->setMinimumHeight(48);
    // A tap on the row reaches the page through its application-wide filter, which sees every
    // event once; a filter of the row's own would hear the same tap again and open two dialogs.
    linha->setProperty(kIndicePagamentoProp, indice);
    if (!f->nomeOrdemPagamentoAplicativo().trimmed().isEmpty())
        linha->setStyleSheet(QStringLiteral("#Pagamento\\ %1 { background: #E0F2F1; }").arg(indice));
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(4, 2, 4, 2);
    if (f->fechadoEmCaixa) {
        auto* trava = new QLabel(linha);
        trava->setPixmap(AppIcons::lock(18, AppTheme::muted()));
        trava->setToolTip(QStringLiteral("Pagamento incluso em fechamento de caixa"));
        layout->addWidget(trava);
    }
    // While the highlight lasts, editable payments are drawn at size 20; the others stay at 16.
    const int tamanho = realce_ && f->podeEditar() ? 20 : 16;
    QString descricao = EnumFormaPagamentoExtension::descricao(f->formaPagamento());
    // Numbers the store credit payments among themselves: n counts them and k keeps the count
    // reached at this one. With cash, credit, credit the second row reads "1 / 2" and the third "2
    // / 2". The match is by pointer, so f must come from this same list.
    if (f->formaPagamento() == EnumFormaPagamento::crediario) {
        int k = 0, n = 0;
        for (const auto& outro : venda_->pagamento()->formasPagamentos())
            if (outro->formaPagamento() == EnumFormaPagamento::crediario) {
                ++n;
                if (outro == f) k = n;
            }
        descricao += QStringLiteral(" %1 / %2").arg(k).arg(n);
    }
    auto* textos = new QVBoxLayout;
    textos->setSpacing(0);
    auto* rotulo = rotuloPagamentoPage(descricao, QStringLiteral("Descricao pagamento %1").arg(indice), tamanho,
                                       QFont::Medium, linha);
    textos->addWidget(rotulo);
    QStringList detalhes;
    if (EnumFormaPagamentoExtension::isCartao(f->formaPagamento()) && f->bandeiraCartao())
        detalhes << EnumBandeiraCartaoHelper::descricao(*f->bandeiraCartao());
    if (f->isFlutuante() && !f->vencimentoDisplay().isEmpty()) detalhes << f->vencimentoDisplay();
    for (const QString& d : detalhes) {
        auto* l = new QLabel(d, linha);
        l->setProperty("role", QStringLiteral("small"));
        textos->addWidget(l);
    }
    if (!f->nomeOrdemPagamentoAplicativo().trimmed().isEmpty()) {
        auto* app = new QLabel(f->nomeOrdemPagamentoAplicativo(), linha);
        app->setStyleSheet(QStringLiteral("color: #00695C;"));
        textos->addWidget(app);
    }
    layout->addLayout(textos, 1);
    // The pin disappears once the payment is saved, and the check mark below takes its place; a
    // row does not show both.
    if (f->fixada() && !f->pagamentoSalvo()) {
        // Drawn, not an emoji: the shop's machine may have no font with it.
        auto* pino = new QLabel(linha);
        pino->setPixmap(AppIcons::pushPin(18, AppTheme::current().colors().primary));
        pino->setObjectName(QStringLiteral("Fixado %1").arg(indice));
        pino->setToolTip(QStringLiteral("Valor fixado manualmente"));
        layout->addWidget(pino);
    }
    if (f->pagamentoSalvo()) {
        auto* salvo = new QLabel(linha);
        salvo->setPixmap(AppIcons::checkCircle(18, AppTheme::success()));
        layout->addWidget(salvo);
    }
    auto* valor = rotuloPagamentoPage(DoubleExtension::money(f->valor()), QStringLiteral("Valor pagamento %1").arg(indice),
                                      tamanho, QFont::Bold, linha);
    layout->addWidget(valor);
    // A payment already counted in a cash closing gets the lighter grey even when it is also
    // saved, so this test comes first.
    if (f->fechadoEmCaixa) {
        rotulo->setStyleSheet(QStringLiteral("color: #BDC1C6;"));
        valor->setStyleSheet(QStringLiteral("color: #BDC1C6;"));
    } else if (f->pagamentoSalvo()) {
        rotulo->setStyleSheet(QStringLiteral("color: #757B83;"));
        valor->setStyleSheet(QStringLiteral("color: #757B83;"));
    }
    auto* botaoRemover = new QToolButton(linha);
    botaoRemover->setObjectName(QStringLiteral("Btn remover %1").arg(indice));
    botaoRemover->setIcon(QIcon(AppIcons::deleteOutline(20, AppTheme::error())));
    botaoRemover->setToolTip(QStringLiteral("Remover"));
    botaoRemover->setFocusPolicy(Qt::NoFocus);
    botaoRemover->setEnabled(!f->fechadoEmCaixa);
    // For a payment in a cash closing the mark is false, so mostrarHabilitado() skips the button
    // and cannot enable it again.
    botaoRemover->setProperty(kSegueHabilitadoProp, !f->fechadoEmCaixa);
    // The handler holds the payment itself, not its index, so it removes the payment this row
    // shows even if the list has changed since the row was built.
    connect(botaoRemover, &QToolButton::clicked, this, [this, f] { remover(f); });
    layout->addWidget(botaoRemover);
    return linha;
}

QWidget* PdvPagamentoPage::areaAcoes(QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName(QStringLiteral("AcoesPagamento"));
    auto* coluna = new QVBoxLayout(area);
    coluna->setContentsMargins(0, 10, 0, 0);
    // The payment buttons are offered only while the sale has something to receive.
    if (venda_->temValorAReceber()) {
        BotoesFormaPagamentoWidget::Acoes acoes;
        acoes.dinheiro = [this] { adicionar(EnumFormaPagamento::dinheiro); };
        // No form of payment stands for the card button: the controller's card flow takes over
        // from adicionarFluxo() and there is no fixed form to pass.
        acoes.cartao = [this] { adicionar(std::nullopt); };
        acoes.crediario = [this] { adicionar(EnumFormaPagamento::crediario); };
        acoes.pix = [this] { adicionar(EnumFormaPagamento::pix); };
        acoes.ativo = teclasAtivas();
        auto* formas = new BotoesFormaPagamentoWidget(*controller_, acoes, area);
        // These buttons are made by another widget without the mark, so it is set here for
        // mostrarHabilitado() to find them.
        for (ShortcutButton* b : formas->findChildren<ShortcutButton*>()) b->setProperty(kSegueHabilitadoProp, true);
        coluna->addWidget(formas);
    }
    // In an attendance with the server offline the notice stands in place of "Salvar" and
    // "Finalizar". The early return means that their buttons are not created, and so neither are
    // their keys.
    if (controller_->servidorOffline() && controller_->isAtendimento()) {
        StatusAlertaWidget::Options o;
        o.icon = AppIcons::cloudPending(22, AppTheme::error());
        o.text = QStringLiteral("Servidor offline");
        AppController* app = app_;
        QPointer<PdvPagamentoPage> self(this);
        o.onTapText = [self, app] {
            if (!self) return;
            // Falls back to the general message when there is no application controller or its
            // error text is blank.
            const QString erro = app ? app->baseCentralizada().toDto().mensagemErro : QString();
            ErrorDialog::show(self, AppException(erro.trimmed().isEmpty()
                                                     ? QStringLiteral("Não foi possível se comunicar com o servidor.")
                                                     : erro));
        };
        auto* alerta = new StatusAlertaWidget(o, area);
        alerta->setObjectName(QStringLiteral("Servidor offline"));
        coluna->addWidget(alerta);
        return area;
    }
    auto* linha = new QHBoxLayout;
    linha->setSpacing(10);
    if (controller_->atendimentoComCaixaAberto())
        linha->addWidget(botaoPagamentoPage(QStringLiteral("Salvar"), QStringLiteral("Btn Salvar"),
                                            {{Qt::Key_S, Qt::ControlModifier}},
                                            quandoHabilitado([this] { salvarOuFinalizar(false); }), teclasAtivas(), false,
                                            area),
                         1);
    // With the cash register closed the notice takes the place of "Finalizar", together with its
    // keys. Once the opening dialog ends, the controller checks the register again, provided the
    // page still exists.
    if (controller_->visibleCaixaFechadoMesasDelivery()) {
        StatusAlertaWidget::Options o;
        o.icon = AppIcons::lock(22, AppTheme::error());
        o.text = QStringLiteral("Caixa fechado");
        o.actionLabel = QStringLiteral("ABRIR CAIXA");
        o.actionKey = QStringLiteral("Btn abrir caixa");
        QPointer<PdvPagamentoPage> self(this);
        o.onAction = [self] {
            if (!self) return;
            self->executar([self]() -> QCoro::Task<> {
                QCoro::Task<> dialogo = AberturaCaixaDialog::show(self, self->abertura_);
                co_await std::move(dialogo);
                if (self) self->controller_->verificarCaixaAberto();
            });
        };
        auto* alerta = new StatusAlertaWidget(o, area);
        alerta->setObjectName(QStringLiteral("Caixa fechado"));
        linha->addWidget(alerta, 3);
    } else {
        // Finishing needs nothing left to pay and at least one operation with a value, so an empty
        // sale, which also has nothing left, cannot be finished. With 20,00 still to pay the
        // action stays empty and the button is drawn disabled.
        const bool podeFinalizar = !(venda_->valorRestante() > 0) && venda_->temAlgumaOperacaoComValor();
        linha->addWidget(botaoPagamentoPage(QStringLiteral("Finalizar"), QStringLiteral("Btn Finalizar"),
                                            {{Qt::Key_Return}, {Qt::Key_Enter}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_F9}},
                                            quandoHabilitado(podeFinalizar ? std::function<void()>([this] { salvarOuFinalizar(true); })
                                                                           : std::function<void()>()),
                                            teclasAtivas(), true, area, QStringLiteral("ENTER/F9 - Finalizar")),
                         3);
    }
    coluna->addLayout(linha);
    return area;
}

// Used in both shapes: in landscape the options are buttons, in portrait the "OPÇÕES" button opens
// them as a menu. The same shortcut buttons are created either way, so the keys work in both.
QWidget* PdvPagamentoPage::opcoes(bool menu, QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName(QStringLiteral("OpcoesPagamento"));
    auto* linha = new QHBoxLayout(area);
    linha->setContentsMargins(0, 0, 8, 0);
    linha->addStretch();
    // An option that is not presente gets neither button nor key. With mostrarBotao false it keeps
    // only its key, and with an empty acao it is disabled.
    struct Opcao {
        QString texto;
        QString chave;
        Qt::Key tecla;
        bool presente;
        bool mostrarBotao;
        std::function<void()> acao;
    };
    const bool temItens = !venda_->itensNaoCancelados().isEmpty();
    const bool fechamento = venda_->atendimento() && venda_->atendimento()->emFechamento();
    // A pending transaction hides the buttons of "Ratear conta" and "Fechar conta" but leaves
    // their keys, whereas "Taxas" goes entirely, because podeAlterarTaxas() is then false.
    // "Dividir conta" has no visible button in either shape; it is reached by F8 or through the
    // menu.
    const QList<Opcao> lista = {
        {QStringLiteral("Ratear conta"), QStringLiteral("Btn Ratear conta"), Qt::Key_F3, controller_->podeRatearConta(),
         !transacaoPendente_, [this] { ratearConta(); }},
        {fechamento ? QStringLiteral("Reabrir conta") : QStringLiteral("Fechar conta"), QStringLiteral("Btn Fechar conta"),
         Qt::Key_F7, controller_->isAtendimento(), !transacaoPendente_,
         podeFecharConta() ? std::function<void()>([this] { fecharOuReabrirConta(); }) : std::function<void()>()},
        {QStringLiteral("Taxas"), QStringLiteral("Btn Taxas"), Qt::Key_F4, podeAlterarTaxas(), true, [this] { taxas(); }},
        {QStringLiteral("Desconto na venda"), QStringLiteral("Btn Desconto na venda"), Qt::Key_F6, true, true,
         temItens ? std::function<void()>([this] { desconto(); }) : std::function<void()>()},
        {QStringLiteral("Dividir conta"), QStringLiteral("Btn Dividir conta"), Qt::Key_F8, true, false,
         podeDividirConta() ? std::function<void()>([this] { dividirConta(); }) : std::function<void()>()},
    };
    for (const Opcao& o : lista) {
        if (!o.presente) continue;
        auto* b = botaoPagamentoPage(o.texto, o.chave, {{o.tecla}}, quandoHabilitado(o.acao), teclasAtivas(), false, area);
        // Hidden options keep their keys: a button of no size is still shown.
        if (menu || !o.mostrarBotao) b->setFixedSize(0, 0);
        linha->addWidget(b);
    }
    auto* botaoOpcoes = botaoPagamentoPage(QStringLiteral("OPÇÕES"), QStringLiteral("Btn OPCOES"), {{Qt::Key_F12}},
                                           quandoHabilitado([this] { abrirMenuOpcoes(); }), teclasAtivas(), false, area);
    // Without size, the button still answers F12, so the menu can also be opened by key in
    // landscape.
    if (!menu || !algumaOpcaoDisponivel()) botaoOpcoes->setFixedSize(0, 0);
    linha->addWidget(botaoOpcoes);
    return area;
}

// Sees the events of the whole application, so each branch first makes sure that the event
// concerns this page. Returning true stops the event; false lets it go on to its target.
bool PdvPagamentoPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->property(kIndicePagamentoProp).isValid()) {
        if (!habilitado()) return false;
        const int indice = watched->property(kIndicePagamentoProp).toInt();
        const FormasPagamentoStores pagamentos =
            venda_->pagamento() ? venda_->pagamento()->formasPagamentos() : FormasPagamentoStores{};
        // The index dates from when the row was built, and payments may have been removed before
        // the queued redraw, so it is checked against the current list.
        if (indice < pagamentos.size()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            alterar(pagamentos[indice], mouse->globalPosition().toPoint());
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys count only for the visible page and the widgets inside it. isAncestorOf() stays within
    // one window, so keys typed in a dialog window are left to that dialog.
    if (!widget || !isVisible() || !(widget == this || isAncestorOf(widget))) return false;
    auto* tecla = static_cast<QKeyEvent*>(event);
    // From the press of "Finalizar" until the finishing dialog blocks this window, a scan's
    // first keys still land here.
    if (finalizando_ && TeclasRetidas::eDoCaixa(*tecla)) {
        controller_->teclasRetidas().reter(*tecla);
        return true;
    }
    if (Navigator::instance().topDialog()) return false;
    return tratarTecla(tecla);
}

// Returns true when the key is used up here. Other keys, such as the shortcuts of the buttons,
// return false and travel on.
bool PdvPagamentoPage::tratarTecla(QKeyEvent* event) {
    // Escape is the application's back action, which reaches the page through its pop guard.
    if (!pronto_) return event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
    const FormasPagamentoStores pagamentos =
        venda_->pagamento() ? venda_->pagamento()->formasPagamentos() : FormasPagamentoStores{};
    const std::shared_ptr<VendaFormaPagamentoStore> ultimo = pagamentos.isEmpty() ? nullptr : pagamentos.last();
    // Delete is used up even when there is nothing to remove or the last payment belongs to a cash
    // closing.
    if (event->key() == Qt::Key_Delete) {
        if (ultimo && habilitado() && !ultimo->fechadoEmCaixa) remover(ultimo);
        return true;
    }
    // The keypad modifier is allowed, so both rows of digits work, while Ctrl and Alt combinations
    // are left free for shortcuts.
    const bool digito = event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!digito && event->key() != Qt::Key_Backspace) return false;
    // Digits and Backspace edit only the last payment. If that one cannot be edited, they end here
    // without effect and do not fall back to an earlier payment.
    if (!ultimo || !ultimo->podeEditar() || ocupado_) return true;
    if (digito) {
        try {
            // A digit that is refused throws; the error is shown and the payment keeps the amount
            // it had.
            digitado_.adicionar(QString::number(event->key() - Qt::Key_0));
        } catch (const std::exception& e) {
            ErrorDialog::show(this, e);
            return true;
        }
        // The controller gets the whole amount typed so far, not the single digit, which is why
        // digitado_ has to be reset whenever the last payment becomes another one.
        controller_->digitarValorUltimoPagamento(digitado_.centavos(), true);
    } else {
        digitado_.apagar();
        controller_->digitarValorUltimoPagamento(digitado_.centavos(), false);
    }
    return true;
}

// The part of adding a payment shared by this page and the split page. It does not ask
// habilitado(), which adicionar() does for this page's buttons, and it lets errors reach the
// caller, which shows them where the operator is.
QCoro::Task<> PdvPagamentoPage::adicionarFluxo(std::optional<EnumFormaPagamento> forma) {
    QPointer<PdvPagamentoPage> self(this);
    if (!forma) {
        // The card button: its dialog opens once however often the key is pressed.
        if (travaCartao_) co_return;
        travaCartao_ = true;
    }
    bool realcarPagamento = false;
    try {
        QCoro::Task<bool> adicao = forma ? controller_->adicionarPagamentoPdv(*forma) : controller_->adicionarCartaoPdv();
        realcarPagamento = co_await std::move(adicao);
    } catch (...) {
        // The lock has to open on failure too; otherwise the card button would do nothing for the
        // rest of the visit.
        if (self && !forma) self->travaCartao_ = false;
        throw;
    }
    if (!self) co_return;
    if (!forma) travaCartao_ = false;
    if (realcarPagamento) realcar();
    // The next digits belong to the new payment and must not continue the amount typed for the
    // previous one.
    digitado_.reiniciar();
}

void PdvPagamentoPage::adicionar(std::optional<EnumFormaPagamento> forma) {
    if (!habilitado()) return;
    QPointer<PdvPagamentoPage> self(this);
    executar([self, forma]() -> QCoro::Task<> {
        if (!self) co_return;
        QCoro::Task<> adicao = self->adicionarFluxo(forma);
        co_await std::move(adicao);
    });
}

// The split page works on this page's sale through these functions. Each holds the page by
// QPointer and does nothing once it is gone.
DividirContaAcoes PdvPagamentoPage::acoesDivisao() {
    QPointer<PdvPagamentoPage> self(this);
    // Run on the split page, which awaits them; their errors show over it.
    const auto pagar = [self](std::optional<EnumFormaPagamento> forma) -> std::function<QCoro::Task<>()> {
        return [self, forma]() -> QCoro::Task<> {
            if (!self) co_return;
            try {
                QCoro::Task<> adicao = self->adicionarFluxo(forma);
                co_await std::move(adicao);
            } catch (...) {
                // No parent is given, because this page lies under the split page at that moment.
                ErrorDialog::show(nullptr, std::current_exception());
            }
        };
    };
    DividirContaAcoes acoes;
    acoes.onMostrarPagosChanged = [self](bool mostrar) {
        if (self) self->controller_->setMostrarPagos(mostrar);
    };
    acoes.onSelecionarParcela = [self](std::shared_ptr<VendaItemPagamentoParcelaStore> parcela) {
        if (!self) return;
        try {
            self->selecionarParcela(parcela);
        } catch (...) {
            ErrorDialog::show(nullptr, std::current_exception());
        }
    };
    acoes.onTrailingTap = [self](std::shared_ptr<VendaItemStore> item, std::shared_ptr<VendaTaxaServicoStore> taxa) {
        if (self) self->executar([self, item, taxa]() -> QCoro::Task<> {
            if (!self) co_return;
            QCoro::Task<> divisao = self->dividirProduto(item, taxa);
            co_await std::move(divisao);
        });
    };
    // A form that the counter does not permit keeps an empty action.
    if (controller_->formaPagamentoPermitidaNoPdv(EnumFormaPagamento::dinheiro)) acoes.dinheiro = pagar(EnumFormaPagamento::dinheiro);
    if (controller_->algumCartaoPermitidoNoPdv()) acoes.cartao = pagar(std::nullopt);
    if (controller_->formaPagamentoPermitidaNoPdv(EnumFormaPagamento::crediario)) acoes.crediario = pagar(EnumFormaPagamento::crediario);
    if (controller_->formaPagamentoPermitidaNoPdv(EnumFormaPagamento::pix)) acoes.pix = pagar(EnumFormaPagamento::pix);
    return acoes;
}

void PdvPagamentoPage::remover(std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    // Asked again here because the Delete key and the row buttons both lead to this method.
    if (!habilitado() || pagamento->fechadoEmCaixa) return;
    QPointer<PdvPagamentoPage> self(this);
    executar([self, pagamento]() -> QCoro::Task<> {
        if (!self) co_return;
        QCoro::Task<bool> remocao = self->controller_->removerPagamentoPdv(pagamento);
        const bool removido = co_await std::move(remocao);
        // The controller answers false when the payment was not removed; the typed amount and the
        // record of removals then stay as they are.
        if (!self || !removido) co_return;
        self->digitado_.reiniciar();
        // Kept for sair(), which must learn whether a payment the sale had on opening was refunded
        // during this visit.
        self->pagamentosRemovidos_ << pagamento;
    });
}

void PdvPagamentoPage::alterar(std::shared_ptr<VendaFormaPagamentoStore> pagamento, QPoint posicao) {
    if (!pagamento->podeEditar()) return;
    QPointer<PdvPagamentoPage> self(this);
    executar([self, pagamento, posicao]() -> QCoro::Task<> {
        if (!self) co_return;
        // The page holds the controller, so this plain pointer may be used after an await only
        // once self has been tested.
        PdvController* c = self->controller_.get();
        const bool cartao = EnumFormaPagamentoExtension::isCartao(pagamento->formaPagamento());
        const bool flutuante = pagamento->isFlutuante();
        // Forms with nothing but an amount to change skip the menu and open the amount dialog
        // directly.
        if (!cartao && !flutuante) {
            QCoro::Task<> valor = c->alterarValorPagamentoPdv(pagamento);
            co_await std::move(valor);
            co_return;
        }
        // The menu returns 1 for the amount, 2 for the terminal's data and 3 for the due date. The
        // last two exclude each other: a payment with a due date gets 3, a card without one gets
        // 2.
        QList<DefaultPopupMenuItem> entradas{DefaultPopupMenuItem::text(QStringLiteral("Alterar valor"), [] { return QVariant(1); })};
        if (flutuante) {
            entradas << DefaultPopupMenuItem::text(QStringLiteral("Alterar vencimento"), [] { return QVariant(3); });
            entradas.last().icon = AppIcons::calendar(20, AppTheme::muted());
        } else {
            entradas << DefaultPopupMenuItem::text(QStringLiteral("Informações POS"), [] { return QVariant(2); });
        }
        QCoro::Task<std::optional<QVariant>> menu = showPopupMenu(self, entradas, posicao);
        const std::optional<QVariant> escolha = co_await std::move(menu);
        if (!self || !escolha) co_return;
        if (escolha->toInt() == 1) {
            QCoro::Task<> valor = c->alterarValorPagamentoPdv(pagamento);
            co_await std::move(valor);
        } else if (escolha->toInt() == 3) {
            QCoro::Task<> vencimento = self->alterarVencimento(pagamento);
            co_await std::move(vencimento);
        } else {
            QCoro::Task<> pos = c->alterarInformacoesPosPdv(pagamento);
            co_await std::move(pos);
        }
    });
}

QCoro::Task<> PdvPagamentoPage::alterarVencimento(std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    DatePickerOptions opcoes;
    opcoes.currentDate = Clock::current().now().date();
    // Opens on the payment's current due date, or on today when it has none.
    opcoes.initialDate = pagamento->vencimento().isValid() ? pagamento->vencimento().date() : opcoes.currentDate;
    opcoes.firstDate = QDate(1900, 1, 1);
    opcoes.lastDate = QDate(2100, 1, 1);
    QCoro::Task<std::optional<QDate>> escolha = DatePickerDialog::show(this, opcoes);
    const std::optional<QDate> dia = co_await std::move(escolha);
    // A dismissed dialog changes nothing. After the await only pagamento is used, which the
    // coroutine holds itself, so the page is not tested here.
    if (!dia) co_return;
    // The day changes; the time of day the due date had stays.
    const QTime hora = pagamento->vencimento().isValid() ? pagamento->vencimento().time() : QTime(0, 0);
    pagamento->setVencimento(QDateTime(*dia, hora));
}

// The sale stays on this page: what was typed for the next one is not its input.
void PdvPagamentoPage::voltarAoPagamento() {
    // Undoes what salvarOuFinalizar() set up. pronto_ is restored before setOcupado(false),
    // because that call refreshes the buttons and they should show the final state.
    finalizando_ = false;
    controller_->teclasRetidas().descartar();
    pronto_ = true;
    setOcupado(false);
}

// Saves the sale, and with finalizar also finishes it. pronto_ serves as the lock: the first press
// clears it, and a second one returns before anything is started twice.
void PdvPagamentoPage::salvarOuFinalizar(bool finalizar) {
    if (!pronto_) return;
    pronto_ = false;
    setOcupado(true);
    // The store of held keys is started before finalizando_ is set, because from then on
    // eventFilter() puts keys into it.
    controller_->teclasRetidas().comecar();
    finalizando_ = true;
    QPointer<PdvPagamentoPage> self(this);
    executar([self, finalizar]() -> QCoro::Task<> {
        if (!self) co_return;
        PdvController* c = self->controller_.get();
        bool feito = false;
        try {
            // The base's check comes before any charge: a copy it refuses is replaced by the
            // base's and paid again, so a code shown first would be paid twice.
            QCoro::Task<> verificacao = self->validarComCloud();
            co_await std::move(verificacao);
            if (!self) co_return;
            QCoro::Task<std::optional<bool>> pix = c->showDialogQrCodePix();
            const std::optional<bool> pixConfirmado = co_await std::move(pix);
            // Only an explicit true goes on. Both false and no answer leave feito false, and the
            // sale goes back to the payment screen.
            if (self && pixConfirmado == true) {
                QCoro::Task<bool> finalizacao = c->finalizarVenda(finalizar, self.data());
                feito = co_await std::move(finalizacao);
            }
        } catch (...) {
            // The page is made usable again before the error travels on to be shown.
            if (self) self->voltarAoPagamento();
            throw;
        }
        if (!self) co_return;
        if (!feito) {
            self->voltarAoPagamento();
            co_return;
        }
        c->ultimaVendaStore().setAnimation(true);
        // Set directly, since setOcupado() would refresh and queue a rebuild of a page about to
        // close. finalizando_ stays true on success, so keys that still arrive here go on being
        // kept.
        self->ocupado_ = false;
        if (self->vendaPassada_) {
            if (self->popToPDV_) {
                // Set before navigating, so that a rebuild still in the queue or a late back
                // request finds the page closed.
                self->fechado_ = true;
                Modular::instance().pushReplacementNamed(QStringLiteral("/pdv/"));
            } else {
                self->fechar(true);
            }
            co_return;
        }
        if (c->isAtendimento()) {
            c->ultimaVendaStore().reset();
            self->fechado_ = true;
            // A finished bill frees its table: the waiter goes back to the tables, where the
            // closed counter makes the cards read again; a counter opened otherwise starts over,
            // in place of the one that still holds the bill.
            if (!Navigator::instance().popUntil(QStringLiteral("/mesas_comandas/"))) {
                Navigator::instance().popUntil(QStringLiteral("/pdv/"));
                Modular::instance().pushReplacementNamed(QStringLiteral("/pdv/"));
            }
            co_return;
        }
        if (c->isDelivery()) {
            c->ultimaVendaStore().reset();
            // Back at the counter with a new sale of the same kind.
            c->limparOperacao();
            self->fechar(true);
            co_return;
        }
        // A counter or kiosk sale: the counter clears itself and leaves this page.
        self->fechado_ = true;
        try {
            QCoro::Task<> volta = c->voltarAoCaixa();
            co_await std::move(volta);
        } catch (...) {
            if (self) {
                // Every redraw was skipped while the page counted as closed.
                self->fechado_ = false;
                // voltarAoPagamento() would not do here: ocupado_ is already false, so its
                // setOcupado(false) would return without updating the buttons or queuing the
                // redraw.
                self->finalizando_ = false;
                c->teclasRetidas().descartar();
                self->pronto_ = true;
                self->mostrarHabilitado();
                self->agendarRedesenho();
            }
            throw;
        }
    });
}

// Applies only to a sale handed to the page, with a delivery service present, and not to the
// negociacao type. No answer from the service lets the finish go on; a returned copy replaces the
// data shown and ends in an exception, which stops the finish before any PIX code or saving.
QCoro::Task<> PdvPagamentoPage::validarComCloud() {
    if (!vendaPassada_ || !delivery_ || venda_->tipoVenda() == EnumTipoVenda::negociacao) co_return;
    QPointer<PdvPagamentoPage> self(this);
    std::shared_ptr<DeliveryService> servico = delivery_;
    const VendaDto local = venda_->toDto();
    // Captures the service and a copy of the sale, not the page, so the check does not depend on
    // the page while it runs.
    auto verificacao = [servico, local](LoadingDialogController&) { return servico->validarVendasComCloud(local); };
    QCoro::Task<std::optional<VendaDto>> espera = LoadingDialog::inProgress(
        this, QStringLiteral("Atualizando a ") + EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao).toLower() +
                  QStringLiteral("..."),
        verificacao);
    const std::optional<VendaDto> nuvem = co_await std::move(espera);
    if (!self || !nuvem) co_return;
    // The screen shows the cloud's version, also when it may not be changed here. A charge this
    // visit already made goes with it: dropped, it would be charged again on the copy shown, and
    // leaving the page could no longer give it back.
    FormasPagamentoStores cobradas;
    // The charges are collected before atualizarDados(), which puts the newer data over the
    // present ones.
    if (venda_->pagamento())
        for (const std::shared_ptr<VendaFormaPagamentoStore>& f : venda_->pagamento()->formasPagamentos())
            if (cobrancaNaoSalva(f)) cobradas << f;
    std::shared_ptr<VendaStore> atualizada = VendaStoreFactory::fromDto(*nuvem);
    // The sale is updated in place, so the controller and the widgets that hold this same object
    // see the new data.
    venda_->atualizarDados(*atualizada);
    // The newer copy may come without a payment record; the loop below needs one to add the
    // charges to.
    if (!cobradas.isEmpty() && !venda_->pagamento()) venda_->setPagamento(std::make_shared<VendaPagamentoStore>());
    // An earlier finish may have reached the base without being saved here: its copy then
    // already carries the charge, and adding it again would show and save it twice.
    const FormasPagamentoStores naNuvem = venda_->pagamento() ? venda_->pagamento()->getPagamentos() : FormasPagamentoStores{};
    for (const std::shared_ptr<VendaFormaPagamentoStore>& f : std::as_const(cobradas)) {
        // Compared by id because the newer copy has its own objects: a charge whose id is already
        // in that copy is skipped, and one whose id is missing is added.
        const auto mesmoId = [&f](const std::shared_ptr<VendaFormaPagamentoStore>& n) { return n->base().id == f->base().id; };
        const bool conhecida = std::any_of(naNuvem.cbegin(), naNuvem.cend(), mesmoId);
        if (!conhecida) venda_->pagamento()->adicionarPagamento(f);
    }
    // A refusal from the service has its own text and comes before the general message; either way
    // the sale is already updated on the screen.
    if (const std::optional<QString> recusa = DeliveryService::recusa(*nuvem)) throw AppException(*recusa);
    // The payments typed here went with the older copy: finishing the newer one now would only
    // save it unfinished and close the page as if it were paid.
    throw AppException(QStringLiteral("A venda foi alterada por outro dispositivo. Confira os dados e finalize novamente."));
}

// Closes once; later calls return at fechado_. When the page has to end at the counter, it is
// replaced by that route and resultado goes unused; otherwise resultado is handed to the route
// that opened it.
void PdvPagamentoPage::fechar(bool resultado) {
    if (fechado_) return;
    fechado_ = true;
    if (popToPDV_) {
        Modular::instance().pushReplacementNamed(QStringLiteral("/pdv/"));
        return;
    }
    Navigator::instance().popRoute(resultado);
}

void PdvPagamentoPage::voltar() {
    // saindo_ stops a second back request while a question of the first is still open, and
    // ocupado_ blocks leaving while the sale is being saved.
    if (fechado_ || saindo_ || ocupado_) return;
    saindo_ = true;
    QPointer<PdvPagamentoPage> self(this);
    executar([self]() -> QCoro::Task<> {
        if (!self) co_return;
        try {
            QCoro::Task<> saida = self->sair();
            co_await std::move(saida);
        } catch (...) {
            // Cleared after a failure as well as at the end, so that the operator can try to leave
            // again.
            if (self) self->saindo_ = false;
            throw;
        }
        if (self) self->saindo_ = false;
    });
}

// Leaves in one of three ways: unsaved charges are given back after a question, other changes are
// dropped after a confirmation, and an untouched sale closes at once. Refusing a question keeps
// the page open.
QCoro::Task<> PdvPagamentoPage::sair() {
    QPointer<PdvPagamentoPage> self(this);
    const FormasPagamentoStores pagamentos =
        venda_->pagamento() ? venda_->pagamento()->formasPagamentos() : FormasPagamentoStores{};
    bool novas = false;
    bool pixNaoEstornavel = false;
    bool contaDigital = false;
    for (const auto& f : pagamentos) {
        if (cobrancaNaoSalva(f)) novas = true;
        if (f->isPixNaoEstornavel()) pixNaoEstornavel = true;
        if (f->transacaoAtiva() && f->transacao() && f->transacao()->idFaturaContaDigital.has_value()) contaDigital = true;
    }
    if (novas) {
        // Money was taken on this visit and the sale is not saved: it is given back first.
        const std::optional<QString> texto =
            contaDigital ? std::optional<QString>(QStringLiteral(
                               "Deseja cancelar os pagamentos? As parcelas já pagas serão canceladas e estornadas."))
                         : std::nullopt;
        QCoro::Task<bool> pergunta = dialogos_->cancelarPagamentos(texto, pixNaoEstornavel);
        const bool cancelar = co_await std::move(pergunta);
        if (!self || !cancelar) co_return;
        // Copies dialogos_ and not the page, so a failed print can still be asked about if the
        // page closes meanwhile.
        PdvController::OnErroImpressao aoFalharImpressao = [dialogos = dialogos_](std::exception_ptr erro) {
            return dialogos->repetirImpressao(std::move(erro));
        };
        QCoro::Task<> cancelamento = controller_->cancelarTransacoesAtivas(this, aoFalharImpressao, true);
        co_await std::move(cancelamento);
        if (!self) co_return;
        // A charge that could not be given back keeps the sale on this page: leaving would drop
        // the only record of money taken.
        const FormasPagamentoStores restantes =
            venda_->pagamento() ? venda_->pagamento()->formasPagamentos() : FormasPagamentoStores{};
        for (const auto& f : restantes)
            if (cobrancaNaoSalva(f)) co_return;
        // No second question about discarding: cancelling the payments was already confirmed.
        fechar(false);
        co_return;
    }
    if (impressao_->atual() != hashAbertura_) {
        bool estorno = false;
        for (const auto& removido : pagamentosRemovidos_) {
            // Only a payment that was saved, has a cancelled transaction and was in the sale on
            // opening counts as refunded. Removing one added during this visit does not set the
            // flag. The comparison is by id because the opening list holds clones.
            if (!removido->pagamentoSalvo() || !removido->transacao() || !removido->transacao()->cancelada()) continue;
            for (const auto& abertura : pagamentosAbertura_)
                if (abertura->base().id == removido->base().id) estorno = true;
        }
        FormConfirmationWidget sheet;
        QCoro::Task<bool> pergunta = sheet.show(this);
        const bool descartar = co_await std::move(pergunta);
        if (!self || !descartar) co_return;
        // Discarding the changes cannot take back a refund already made, so after the notice the
        // method returns without closing and the sale stays on the page.
        if (estorno) {
            QCoro::Task<> aviso = PagamentoEstornadoDialog::show(this);
            co_await std::move(aviso);
            co_return;
        }
    }
    fechar(false);
}

void PdvPagamentoPage::desconto() {
    QPointer<PdvPagamentoPage> self(this);
    executar([self]() -> QCoro::Task<> {
        if (!self) co_return;
        PdvController* c = self->controller_.get();
        // Held for the whole flow, so the discount before and after is read from the same sale
        // even if the controller changes to another.
        std::shared_ptr<VendaStore> venda = self->venda_;
        // These refusals come before the dialog opens, so the operator does not type a discount
        // that cannot be applied.
        if (venda->temParcelaSelecionada()) throw PagamentoItemException::adicionarDescontoComPagamentoParcialSelecionado();
        if (!venda->idNotaFiscal().isEmpty())
            throw AppException(QStringLiteral(
                "Nota fiscal já emitida para está venda. Não é permitido alterar o valor da negociação."));
        for (const auto& ordem : venda->ordensPagamento())
            if (!ordem->podeAlterarVenda())
                throw AppException(QStringLiteral("Não é permitido alterar o desconto com ordem de pagamento pendente."));
        // Items and fees are rounded separately and then added: 10,004 and 5,004 give 10,00 + 5,00
        // = 15,00, whereas rounding their sum of 15,008 would give 15,01.
        DescontoDto atual(DoubleExtension::toRound(venda->valorTotalLiquidoItens(), 2) +
                              DoubleExtension::toRound(venda->valorTotalTaxas(), 2),
                          venda->preco.descontoReaisTotal(), venda->descontoPercentual());
        QCoro::Task<std::optional<DescontoDto>> dialogo = DescontoDialog::show(self, atual);
        const std::optional<DescontoDto> novo = co_await std::move(dialogo);
        if (!self || !novo) co_return;
        // Read after the dialog and just before the change, so the difference covers only what is
        // applied here.
        const double antes = venda->preco.descontoReaisTotal();
        try {
            // A discount within the limit is applied directly. Beyond it an administrator must
            // authorise it, and without that authorisation the discount stays as it was.
            if (c->verificaDescontoVenda(*novo)) {
                c->setDescontoGlobal(*novo);
            } else {
                SolicitacaoPermissaoAdmin pedido;
                pedido.context = self;
                pedido.mensagem = QStringLiteral("Desconto máximo excedido.");
                pedido.textoPermissao = QStringLiteral("Desconto máximo excedido.");
                pedido.tipo = EnumTipoAutenticacao::descontoVenda;
                QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(pedido);
                const std::optional<OperadorDto> autorizado = co_await std::move(autorizacao);
                if (!self) co_return;
                if (autorizado) c->setDescontoGlobal(*novo);
            }
        } catch (const std::exception& e) {
            // Shown here and not passed on, so the payments below still follow whatever discount
            // the sale has now.
            if (self) ErrorDialog::show(self, e);
        }
        if (!self) co_return;
        // Going from a discount of 5,00 to one of 8,00 passes -3,00 to the payments. When nothing
        // was applied the difference is 0.
        const double depois = venda->preco.descontoReaisTotal();
        c->acompanharPagamentos(antes - depois);  // a larger discount lowers the total
    });
}

bool PdvPagamentoPage::podeAlterarTaxas() const { return controller_->isAtendimento() && !transacaoPendente_; }

// Needs an attendance with a valid opening time; a sale without an attendance is answered with
// false before the time is read.
bool PdvPagamentoPage::podeFecharConta() const {
    return venda_->atendimento() && venda_->atendimento()->dataHoraAbertura().isValid();
}

bool PdvPagamentoPage::algumaOpcaoDisponivel() const {
    return !venda_->itensNaoCancelados().isEmpty() || podeAlterarTaxas() || podeDividirConta() ||
           controller_->podeRatearConta();
}

void PdvPagamentoPage::taxas() {
    QPointer<PdvPagamentoPage> self(this);
    executar([self]() -> QCoro::Task<> {
        if (!self) co_return;
        PdvController* c = self->controller_.get();
        // Read before the fees page opens. The sign is the reverse of that in desconto(): fees
        // rising from 10,00 to 12,00 pass +2,00, because they raise the total.
        const double antes = self->venda_->preco.valorTotalTaxasServico();
        QCoro::Task<> pagina = c->taxasServicoOptionMenu();
        co_await std::move(pagina);
        if (!self) co_return;
        c->acompanharPagamentos(self->venda_->preco.valorTotalTaxasServico() - antes);
    });
}

void PdvPagamentoPage::fecharOuReabrirConta() {
    if (!podeFecharConta()) return;
    QPointer<PdvPagamentoPage> self(this);
    executar([self]() -> QCoro::Task<> {
        if (!self) co_return;
        // One controller call serves both captions, "Fechar conta" and "Reabrir conta".
        QCoro::Task<> fechamento = self->controller_->fecharContaOptionMenu();
        co_await std::move(fechamento);
    });
}

void PdvPagamentoPage::ratearConta() {
    if (!controller_->podeRatearConta()) return;
    QPointer<PdvPagamentoPage> self(this);
    executar([self]() -> QCoro::Task<> {
        if (!self) co_return;
        QCoro::Task<std::optional<int>> dialogo =
            RatearContaDialog::show(self, self->venda_->quantidadeRateio(), self->venda_->valorTotal());
        const std::optional<int> pessoas = co_await std::move(dialogo);
        // Stores only the number of people; a dismissed dialog leaves the earlier number.
        if (self && pessoas) self->venda_->setQuantidadeRateio(*pessoas);
    });
}

void PdvPagamentoPage::dividirConta() {
    if (!podeDividirConta()) return;
    QPointer<PdvPagamentoPage> self(this);
    executar([self]() -> QCoro::Task<> {
        if (!self) co_return;
        QVariantMap argumentos;
        // Passed as a plain pointer: this page stays below the split page and keeps the controller
        // alive for it.
        argumentos.insert(QStringLiteral("controller"), QVariant::fromValue(self->controller_.get()));
        argumentos.insert(QStringLiteral("venda"), QVariant::fromValue(self->venda_));
        argumentos.insert(QStringLiteral("mostrarPagos"), self->controller_->mostrarPagos());
        argumentos.insert(QStringLiteral("acoes"), QVariant::fromValue(self->acoesDivisao()));
        const RouteResult pagina = Modular::instance().pushNamed(QStringLiteral("/pdv/dividir-conta"), argumentos);
        co_await pagina;
    });
}

void PdvPagamentoPage::abrirMenuOpcoes() {
    // Repeated presses of F12 open a single menu; the lock opens again when the menu ends, by a
    // choice, a dismissal or an error.
    if (travaMenu_ || !habilitado()) return;
    travaMenu_ = true;
    QPointer<PdvPagamentoPage> self(this);
    executar([self]() -> QCoro::Task<> {
        if (!self) co_return;
        QList<DefaultPopupMenuItem> entradas;
        // Lists only what can be done now, unlike opcoes(), which also creates disabled buttons.
        // Each value equals the number of its function key, F3 giving 3 and F8 giving 8, and must
        // match a case of the switch below.
        if (self->controller_->podeRatearConta())
            entradas << entradaMenuComAtalhoPagamento(QStringLiteral("Ratear conta"), Qt::Key_F3, 3);
        if (self->podeAlterarTaxas()) entradas << entradaMenuComAtalhoPagamento(QStringLiteral("Taxas"), Qt::Key_F4, 4);
        if (!self->venda_->itensNaoCancelados().isEmpty())
            entradas << entradaMenuComAtalhoPagamento(QStringLiteral("Desconto na venda"), Qt::Key_F6, 6);
        if (self->podeFecharConta())
            entradas << entradaMenuComAtalhoPagamento(self->venda_->atendimento()->emFechamento()
                                                          ? QStringLiteral("Reabrir conta")
                                                          : QStringLiteral("Fechar conta"),
                                                      Qt::Key_F7, 7);
        if (self->podeDividirConta())
            entradas << entradaMenuComAtalhoPagamento(QStringLiteral("Dividir conta"), Qt::Key_F8, 8);
        // The top right corner of the window, in screen coordinates.
        const QPoint canto = self->window()->mapToGlobal(QPoint(self->window()->width(), 0));
        std::optional<QVariant> escolha;
        try {
            QCoro::Task<std::optional<QVariant>> menu = showPopupMenu(self, entradas, canto);
            escolha = co_await std::move(menu);
        } catch (...) {
            if (self) self->travaMenu_ = false;
            throw;
        }
        if (!self) co_return;
        // Released before the chosen action starts, since the lock covers the menu and not the
        // dialogs that follow it.
        self->travaMenu_ = false;
        if (!escolha) co_return;
        switch (escolha->toInt()) {
            case 3: self->ratearConta(); break;
            case 4: self->taxas(); break;
            case 6: self->desconto(); break;
            case 7: self->fecharOuReabrirConta(); break;
            case 8: self->dividirConta(); break;
            default: break;
        }
    });
}

// Throws when the sale has a discount, with a text that depends on whether the share belongs to a
// fee or to an item. Otherwise it toggles: a selected share is released and a free one is
// selected.
void PdvPagamentoPage::selecionarParcela(const std::shared_ptr<VendaItemPagamentoParcelaStore>& parcela) {
    if (venda_->temDescontoNaVenda())
        throw AppException(!parcela->idTaxaServico().isEmpty()
                               ? QStringLiteral("Não é possível selecionar uma taxa quando a venda possui desconto.")
                               : QStringLiteral("Não é possível selecionar um item quando a venda possui desconto."));
    venda_->inverterSelecaoParcela(*parcela);
}

// Expects either an item or a fee, looking at the item first; with neither it ends without effect.
// A sale with a discount is refused by an exception before any dialog.
QCoro::Task<> PdvPagamentoPage::dividirProduto(std::shared_ptr<VendaItemStore> item,
                                               std::shared_ptr<VendaTaxaServicoStore> taxa) {
    QPointer<PdvPagamentoPage> self(this);
    if (venda_->temDescontoNaVenda())
        throw AppException(taxa ? QStringLiteral("Não é possível dividir uma taxa quando a venda possui desconto.")
                                : QStringLiteral("Não é possível dividir um produto quando a venda possui desconto."));
    if (item) {
        // For an item in a composition the shares are those of the composition, so the dialog
        // opens with that number.
        const int atual = static_cast<int>(item->composicao ? item->composicao->parcelasNaoDeletadas().size()
                                                            : item->parcelasNaoDeletadas().size());
        QCoro::Task<std::optional<int>> dialogo = DividirProdutoDialog::show(this, atual);
        const std::optional<int> n = co_await std::move(dialogo);
        if (!self || !n) co_return;
        // The decimal places come from the unit of the item's product. It stays 0 when the product
        // is not in the controller's list or its unit sets none.
        int casas = 0;
        for (const auto& p : controller_->produtos())
            if (p->id == item->idProduto) casas = p->prodUnidade().numeroCasasDecimais.value_or(0);
        item->dividirEmParcelas(*n, casas);
        co_return;
    }
    if (!taxa) co_return;
    QCoro::Task<std::optional<int>> dialogo = DividirProdutoDialog::show(this, static_cast<int>(taxa->parcelasNaoDeletadas().size()));
    const std::optional<int> n = co_await std::move(dialogo);
    if (!self || !n) co_return;
    taxa->dividirEmParcelas(*n);
}
