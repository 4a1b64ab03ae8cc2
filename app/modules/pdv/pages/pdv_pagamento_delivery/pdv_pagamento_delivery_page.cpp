/*
 * Lays out a delivery order form as one card of titled groups and keeps it in step with the sale
 * its controller holds. Clicks and row taps change the stores or run controller coroutines, and
 * the stores' changed signals schedule one deferred refresh that rewrites labels, marks and
 * visibility from the sale. That refresh also reconnects to the parts the sale holds at that
 * moment, so a replaced customer, driver or fee is still followed. Coroutines can finish after the
 * page is gone, so they hold the controller by shared pointer and reach widgets through guarded
 * pointers. Confirming validates and saves the form through a callback handed to the controller.
 */
#include "app/modules/pdv/pages/pdv_pagamento_delivery/pdv_pagamento_delivery_page.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/components/pdv_dialogos.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace {

// Widest the card may get, in pixels; the stretches beside it share what is left over.
constexpr int kLarguraMaximaCartao = 800;
// Page width in pixels up to which the driver's extra buttons leave the title row. The limit is
// included: 400 counts as narrow, 401 does not.
constexpr int kLarguraBotoesEntregadorNoTitulo = 400;

// A row to choose among a group's options: its icon, its label and a check mark while it is
// the chosen one, in the theme's primary colour then.
class LinhaSelecionavelDelivery : public QFrame {
public:
    // The key becomes the object name, by which the row can be found from outside. An empty
    // callback is allowed and makes the row inert.
    LinhaSelecionavelDelivery(AppIcons::Icon icone, const QString& texto, const QString& chave,
                              std::function<void()> tocada, QWidget* parent = nullptr)
        : QFrame(parent), icone_(icone), tocada_(std::move(tocada)) {
        setObjectName(chave);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(44);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 4, 8, 4);
        layout->setSpacing(16);
        iconeRotulo_ = new QLabel(this);
        texto_ = new QLabel(texto, this);
        texto_->setObjectName(QStringLiteral("Texto"));
        marca_ = new QLabel(this);
        marca_->setPixmap(AppIcons::check(20, AppTheme::current().colors().primary));
        layout->addWidget(iconeRotulo_);
        layout->addWidget(texto_, 1);
        layout->addWidget(marca_);
        // Comes last because it draws into the icon, text and check labels, which must exist by
        // then.
        setSelecionada(false);
    }

    void setTexto(const QString& texto) { texto_->setText(texto); }
    bool selecionada() const { return selecionada_; }
    // Changes only the look and the stored flag, and does not run the callback. A refresh can
    // therefore set the rows from the sale without writing back to the sale.
    void setSelecionada(bool selecionada) {
        selecionada_ = selecionada;
        const QColor cor = selecionada ? AppTheme::current().colors().primary : AppTheme::muted();
        iconeRotulo_->setPixmap(icone_(22, cor));
        texto_->setFont(AppTheme::current().font(15, selecionada ? QFont::Medium : QFont::Normal));
        texto_->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
        marca_->setVisible(selecionada);
        // Mirrors the flag as a dynamic property, readable through a plain QObject pointer without
        // knowing this class.
        setProperty("selecionada", selecionada);
    }

protected:
    // Acts on release, and only if the pointer is still over the row: pressing, sliding off and
    // letting go cancels the choice.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (rect().contains(event->position().toPoint()) && tocada_) tocada_();
    }

private:
    AppIcons::Icon icone_;
    // May be empty, so it is tested before being called.
    std::function<void()> tocada_;
    QLabel* iconeRotulo_;
    QLabel* texto_;
    QLabel* marca_;
    bool selecionada_ = false;
};

// The parent owns the button, but the caller still has to put it in a layout.
QPushButton* botaoPlanoDelivery(const QString& texto, const QString& chave, QWidget* parent) {
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(chave);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; border: none; padding: 4px 8px; }"
                                    "QPushButton:hover { background: rgba(0,0,0,0.05); border-radius: 4px; }")
                         .arg(AppTheme::current().colors().primary.name()));
    return b;
}

QLabel* textoPequenoDelivery(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    return l;
}

// Marks the row at the given index and unmarks the others; -1 matches no index and so clears the
// whole group. The cast is unchecked: these lists must hold nothing but LinhaSelecionavelDelivery,
// as the constructor fills them.
void selecionarLinhas(const QList<QWidget*>& linhas, int escolhida) {
    for (int i = 0; i < linhas.size(); ++i) static_cast<LinhaSelecionavelDelivery*>(linhas.at(i))->setSelecionada(i == escolhida);
}

}  // namespace

// Builds the widgets once, with fixed texts. What depends on the sale is filled in by atualizar(),
// so a new group needs its part there too. The controller sits in a shared pointer so that a
// running coroutine can keep it alive after the page is destroyed.
PdvPagamentoDeliveryPage::PdvPagamentoDeliveryPage(PdvPagamentoDeliveryController::Partes partes, QWidget* parent)
    : QWidget(parent), controller_(std::make_shared<PdvPagamentoDeliveryController>(partes)), dialogos_(partes.dialogos) {
    setObjectName(QStringLiteral("PdvPagamentoDeliveryPage"));
    setProperty("shortcutScope", true);
    // Lets the page itself take the keyboard focus, which showEvent() relies on.
    setFocusPolicy(Qt::StrongFocus);
    // Ties the dialogs to this page when they are of the concrete on-screen kind; another
    // implementation is left as it is. The destructor undoes this.
    if (auto* telas = dynamic_cast<PdvDialogos*>(dialogos_.get())) telas->setContexto(this);
    PdvController* pdv = partes.pdv;

    auto* appBar = new AppBarWidget(QStringLiteral("Delivery"));
    form_ = new FormWidget;
    form_->setObjectName(QStringLiteral("FormPagamentoDelivery"));
    auto* cartao = new QFrame(form_);
    cartao->setObjectName(QStringLiteral("CartaoPagamentoDelivery"));
    cartao->setMaximumWidth(kLarguraMaximaCartao);
    // The selector names the card, so the white background and round corners do not spread to the
    // widgets inside it.
    cartao->setStyleSheet(QStringLiteral("#CartaoPagamentoDelivery { background: white; border-radius: 8px; }"));
    auto* coluna = new QVBoxLayout(cartao);
    coluna->setContentsMargins(20, 12, 20, 20);
    coluna->setSpacing(4);
    auto* centro = new QHBoxLayout(form_);
    centro->setContentsMargins(16, 16, 16, 16);
    // The card grows to its widest before the margins beside it do.
    centro->addStretch(1);
    // The factor of 1000 against 1 on each side gives the card nearly all the width until it
    // reaches its maximum. In a form 1232 wide, the margins leave 1200, the card stops at 800 and
    // about 200 stay on each side.
    centro->addWidget(cartao, 1000, Qt::AlignTop);
    centro->addStretch(1);

    // Row taps and the confirm callback are plain functions, with no connect() context to drop
    // them when the page dies, so they check this pointer first.
    QPointer<PdvPagamentoDeliveryPage> self(this);
    // Guards the coroutines below, which may start or resume after the PDV controller has been
    // deleted; it also covers a null one passed in.
    QPointer<PdvController> controle(pdv);
    // Turns a PdvController coroutine method into a click handler run through executar(). It suits
    // methods without arguments; the status menu needs a position and has its own handler.
    const auto acaoPdv = [this, controle](QCoro::Task<> (PdvController::*metodo)()) {
        return [this, controle, metodo] {
            executar([controle, metodo]() -> QCoro::Task<> {
                if (!controle) co_return;
                QCoro::Task<> tarefa = (controle.data()->*metodo)();
                co_await std::move(tarefa);
            });
        };
    };

    // Status.
    QHBoxLayout* acoes = nullptr;
    QWidget* cabecalho = titulo(QStringLiteral("Status"), true, &tituloStatus_, &acoes);
    botaoStatus_ = botaoPlanoDelivery(QStringLiteral("SELECIONAR"), QStringLiteral("Btn status"), cabecalho);
    acoes->addWidget(botaoStatus_);
    connect(botaoStatus_, &QPushButton::clicked, this, [this, controle] {
        // Without a recorded press, as when the button is first worked from the keyboard, the menu
        // opens at the button's lower left corner. The point is in screen coordinates and is taken
        // before the coroutine starts, so the coroutine needs no widget.
        const QPoint posicao = posicaoToque_.value_or(botaoStatus_->mapToGlobal(QPoint(0, botaoStatus_->height())));
        executar([controle, posicao]() -> QCoro::Task<> {
            if (!controle) co_return;
            QCoro::Task<> menu = controle->statusDeliveryOptionMenu(posicao);
            co_await std::move(menu);
        });
    });
    QWidget* grupoStatus = grupo(cabecalho);
    status_ = new QLabel(grupoStatus);
    status_->setObjectName(QStringLiteral("StatusPedido"));
    grupoStatus->layout()->addWidget(status_);
    coluna->addWidget(grupoStatus);

    // Kind of delivery.
    QWidget* grupoTipo = grupo(titulo(QStringLiteral("Tipo de entrega"), true, nullptr, nullptr));
    // Captures by reference, which is fine because it is used only within this constructor; the
    // tap callback inside outlives it and so copies what it needs.
    const auto linhaTipo = [&](AppIcons::Icon icone, const QString& texto, const QString& chave,
                               EnumDeliveryTipoEntrega tipo) {
        auto* linha = new LinhaSelecionavelDelivery(icone, texto, chave, [self, tipo] {
            if (!self) return;
            // The rules outlive the page while their question is open.
            std::shared_ptr<PdvPagamentoDeliveryController> regras = self->controller_;
            self->executar([regras, tipo]() -> QCoro::Task<> {
                QCoro::Task<> escolha = regras->selecionarTipoEntrega(tipo);
                co_await std::move(escolha);
            });
        }, grupoTipo);
        grupoTipo->layout()->addWidget(linha);
        // The order of insertion is the index atualizar() selects by: 0 delivery, 1 pickup, 2
        // eating in. Reordering or inserting a row means changing the mapping there as well.
        linhasTipo_ << linha;
    };
    linhaTipo(AppIcons::scooter, QStringLiteral("Entrega"), QStringLiteral("listTileEntrega"),
              EnumDeliveryTipoEntrega::entregaNoEndereco);
    linhaTipo(AppIcons::store, QStringLiteral("Retirada"), QStringLiteral("listTileRetirada"),
              EnumDeliveryTipoEntrega::retiradaNoLocal);
    linhaTipo(AppIcons::table, QStringLiteral("Consumo no local"), QStringLiteral("listTileConsumoNoLocal"),
              EnumDeliveryTipoEntrega::consumirNoLocal);
    coluna->addWidget(grupoTipo);

    // Customer.
    cabecalho = titulo(QStringLiteral("Cliente"), true, nullptr, &acoes);
    botaoCliente_ = botaoPlanoDelivery(QStringLiteral("SELECIONAR"), QStringLiteral("Btn cliente"), cabecalho);
    limparCliente_ = botaoPlanoDelivery(QStringLiteral("LIMPAR"), QStringLiteral("Btn limpar cliente"), cabecalho);
    acoes->addWidget(botaoCliente_);
    acoes->addWidget(limparCliente_);
    connect(botaoCliente_, &QPushButton::clicked, this, acaoPdv(&PdvController::selecionarCliente));
    // Changes only the sale. The label and the buttons are rewritten by atualizar(), not here.
    connect(limparCliente_, &QPushButton::clicked, this, [this] {
        if (controller_->venda()) controller_->venda()->setCliente(nullptr);
    });
    QWidget* grupoCliente = grupo(cabecalho);
    cliente_ = new QLabel(grupoCliente);
    cliente_->setObjectName(QStringLiteral("ClienteDelivery"));
    cliente_->setWordWrap(true);
    grupoCliente->layout()->addWidget(cliente_);
    coluna->addWidget(grupoCliente);

    // Driver.
    cabecalho = titulo(QStringLiteral("Entregador"), false, nullptr, &acoesEntregador_);
    botaoEntregador_ = botaoPlanoDelivery(QStringLiteral("SELECIONAR"), QStringLiteral("BtnSelecionarEntregador"), cabecalho);
    acoesEntregador_->addWidget(botaoEntregador_);
    connect(botaoEntregador_, &QPushButton::clicked, this, [this, controle] {
        // Read at the moment of the click, so the action follows the current sale: with a driver
        // set it alters, without one it selects. The caption follows the same test in atualizar().
        const bool temEntregador = controller_->venda() && controller_->venda()->entregador();
        executar([controle, temEntregador]() -> QCoro::Task<> {
            if (!controle) co_return;
            QCoro::Task<> tarefa = temEntregador ? controle->alterarEntregador() : controle->selecionarEntregador();
            co_await std::move(tarefa);
        });
    });
    // Wraps both extra buttons in one widget so that they can be hidden, or moved between the two
    // rows, as a unit.
    extrasEntregador_ = new QWidget(cabecalho);
    auto* extras = new QHBoxLayout(extrasEntregador_);
    extras->setContentsMargins(0, 0, 0, 0);
    QPushButton* outroEntregador =
        botaoPlanoDelivery(QStringLiteral("SELECIONAR"), QStringLiteral("Btn selecionar outro entregador"), extrasEntregador_);
    QPushButton* limparEntregador =
        botaoPlanoDelivery(QStringLiteral("LIMPAR"), QStringLiteral("Btn limpar entregador"), extrasEntregador_);
    extras->addWidget(outroEntregador);
    extras->addWidget(limparEntregador);
    connect(outroEntregador, &QPushButton::clicked, this, acaoPdv(&PdvController::selecionarEntregador));
    connect(limparEntregador, &QPushButton::clicked, this, [this] {
        if (controller_->venda()) controller_->venda()->setEntregador(nullptr);
    });
    acoesEntregador_->addWidget(extrasEntregador_);
    grupoEntregador_ = grupo(cabecalho);
    auto* segunda = new QWidget(grupoEntregador_);
    segundaLinhaEntregador_ = new QHBoxLayout(segunda);
    segundaLinhaEntregador_->setContentsMargins(0, 0, 0, 0);
    // The stretch stays last: the extra buttons are inserted before it at index 0 and so keep to
    // the left.
    segundaLinhaEntregador_->addStretch();
    grupoEntregador_->layout()->addWidget(segunda);
    entregador_ = new QLabel(grupoEntregador_);
    entregador_->setObjectName(QStringLiteral("EntregadorDelivery"));
    grupoEntregador_->layout()->addWidget(entregador_);
    coluna->addWidget(grupoEntregador_);

    // Delivery fee.
    cabecalho = titulo(QStringLiteral("Taxa de entrega"), false, &tituloTaxa_, &acoes);
    botaoTaxa_ = botaoPlanoDelivery(QStringLiteral("SELECIONAR"), QStringLiteral("Btn taxa entrega"), cabecalho);
    limparTaxa_ = botaoPlanoDelivery(QStringLiteral("LIMPAR"), QStringLiteral("Btn limpar taxa entrega"), cabecalho);
    acoes->addWidget(botaoTaxa_);
    acoes->addWidget(limparTaxa_);
    connect(botaoTaxa_, &QPushButton::clicked, this, acaoPdv(&PdvController::selecionarTaxaDelivery));
    connect(limparTaxa_, &QPushButton::clicked, this, [this] {
        if (controller_->venda() && controller_->venda()->delivery()) controller_->venda()->delivery()->setTaxaEntrega(nullptr);
    });
    grupoTaxa_ = grupo(cabecalho);
    taxa_ = new QLabel(grupoTaxa_);
    taxa_->setObjectName(QStringLiteral("TaxaEntregaDelivery"));
    grupoTaxa_->layout()->addWidget(taxa_);
    coluna->addWidget(grupoTaxa_);

    // Moment of charging.
    QWidget* grupoMomento = grupo(titulo(QStringLiteral("Momento da cobrança"), true, nullptr, nullptr));
    const auto linhaMomento = [&](AppIcons::Icon icone, const QString& texto, const QString& chave,
                                  EnumDeliveryMomentoCobranca momento) {
        // A plain setter with nothing to wait for, so unlike the delivery kind it does not go
        // through executar().
        auto* linha = new LinhaSelecionavelDelivery(icone, texto, chave, [self, momento] {
            if (self) self->controller_->pagamentoEntrega().setMomentoCobranca(momento);
        }, grupoMomento);
        grupoMomento->layout()->addWidget(linha);
        // Index 0 is charging at delivery and 1 charging in advance; atualizar() also rewrites the
        // text of the first row, so that one must stay first.
        linhasMomento_ << linha;
    };
    linhaMomento(AppIcons::person, QStringLiteral("Cobrar na entrega/retirada"),
                 QStringLiteral("listTileCobrancaEntregaOuRetirada"), EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
    linhaMomento(AppIcons::shoppingBag, QStringLiteral("Cobrar antecipado"), QStringLiteral("listTileCobrancaAntecipada"),
                 EnumDeliveryMomentoCobranca::cobrancaAntecipada);
    coluna->addWidget(grupoMomento);

    // Method collected at the door.
    grupoForma_ = grupo(titulo(QStringLiteral("Método de pagamento na entrega"), true, nullptr, nullptr));
    const auto linhaForma = [&](AppIcons::Icon icone, const QString& texto, const QString& chave,
                                EnumDeliveryFormaPagamentoEntrega forma) {
        auto* linha = new LinhaSelecionavelDelivery(icone, texto, chave, [self, forma] {
            if (self) self->controller_->pagamentoEntrega().setFormaPagamentoEntrega(forma);
        }, grupoForma_);
        grupoForma_->layout()->addWidget(linha);
        // Index 0 is card, 1 cash and 2 Pix, matching the mapping in atualizar().
        linhasForma_ << linha;
    };
    linhaForma(AppIcons::cardMachine, QStringLiteral("Cartão"), QStringLiteral("listTileCartao"),
               EnumDeliveryFormaPagamentoEntrega::cartao);
    linhaForma(AppIcons::bank, QStringLiteral("Dinheiro"), QStringLiteral("listTileDinheiro"),
               EnumDeliveryFormaPagamentoEntrega::dinheiro);
    linhaForma(AppIcons::pix, QStringLiteral("Pix"), QStringLiteral("listTilePix"), EnumDeliveryFormaPagamentoEntrega::pix);
    TextFormFieldOptions troco;
    troco.label = QStringLiteral("Troco para quanto?");
    troco.prefix = QStringLiteral("R$");
    troco.key = QStringLiteral("input troco");
    troco.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    troco.validators = {std::make_shared<ValorMaximoValidator>(999999999999.0)};
    troco_ = new TextFormFieldWidget(troco, grupoForma_);
    troco_->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Set once, here. atualizar() does not write this field, so a refresh in the middle of typing
    // leaves the operator's text alone; the same goes for the card brand below.
    troco_->setText(controller_->trocoInicial());
    dicaTroco_ = textoPequenoDelivery(grupoForma_);
    dicaTroco_->setObjectName(QStringLiteral("DicaTroco"));
    TextFormFieldOptions bandeira;
    bandeira.label = QStringLiteral("Bandeira");
    bandeira.key = QStringLiteral("input bandeira");
    bandeira_ = new TextFormFieldWidget(bandeira, grupoForma_);
    bandeira_->setText(controller_->bandeiraInicial());
    grupoForma_->layout()->addWidget(troco_);
    grupoForma_->layout()->addWidget(dicaTroco_);
    grupoForma_->layout()->addWidget(bandeira_);
    coluna->addWidget(grupoForma_);

    // Confirm, F9 from anywhere on the page.
    ShortcutButton::Options o;
    o.text = QStringLiteral("Confirmar pedido");
    o.activators = {{Qt::Key_F9}};
    o.debounce = true;
    o.onPressed = [self] {
        if (self) self->confirmar();
    };
    o.builder = [](const QString& caption, std::function<void()> pressed) -> QAbstractButton* {
        ButtonWidgetOptions estilo;
        estilo.key = QStringLiteral("btnConfirmarPedido");
        auto* b = new ButtonWidget(std::move(pressed), caption, estilo);
        b->setObjectName(QStringLiteral("btnConfirmarPedido"));
        return b;
    };
    coluna->addSpacing(16);
    coluna->addWidget(new ShortcutButton(std::move(o), cartao));

    QScrollArea* scroll = newScrollArea(form_);
    scroll->setObjectName(QStringLiteral("scroll pvd"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(scroll, 1);
    setStyleSheet(QStringLiteral("#PdvPagamentoDeliveryPage { background: %1; }").arg(AppTheme::background().name()));
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set.
    setAttribute(Qt::WA_StyledBackground);

    // This connection is kept out of conexoes_ on purpose of its lifetime: acompanharVenda() drops
    // that list on each refresh, while this one must last to notice that the sale itself was
    // replaced.
    if (pdv) connect(pdv, &ObservableStore::changed, this, &PdvPagamentoDeliveryPage::agendarAtualizacao);
    // The first fill runs directly, so the page is complete before it is shown. It uses the fee
    // count known so far; lerTaxas() schedules another refresh when loading ends.
    atualizar();
    lerTaxas();
}

// The constructor drops the returned task: a QCoro task starts at once and carries on without its
// handle. The local copies live in the coroutine, so the controller survives the wait, and the
// page is touched afterwards only if it still exists.
QCoro::Task<> PdvPagamentoDeliveryPage::lerTaxas() {
    QPointer<PdvPagamentoDeliveryPage> self(this);
    const std::shared_ptr<PdvPagamentoDeliveryController> regras = controller_;
    QCoro::Task<> leitura = regras->carregarTaxas();
    co_await std::move(leitura);
    if (self) agendarAtualizacao();
}

// The dialogs object was handed in and can outlive the page, so it must not keep pointing at a
// destroyed widget.
PdvPagamentoDeliveryPage::~PdvPagamentoDeliveryPage() {
    if (auto* telas = dynamic_cast<PdvDialogos*>(dialogos_.get())) telas->setContexto(nullptr);
}

// Builds a title row with room for buttons right after the text. The label and the button layout
// are handed back only where the caller passes a pointer. The row has no parent until grupo()
// adopts it, so each title has to be passed on there.
QWidget* PdvPagamentoDeliveryPage::titulo(const QString& texto, bool obrigatorio, QLabel** rotulo, QHBoxLayout** acoes) {
    auto* linha = new QWidget;
    // grupo() cuts this prefix off again by its length, so the two must change together.
    linha->setObjectName(QStringLiteral("Titulo ") + texto);
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* label = new QLabel((obrigatorio ? QStringLiteral("* ") : QString()) + texto, linha);
    label->setObjectName(QStringLiteral("Titulo"));
    label->setFont(AppTheme::current().font(16, QFont::DemiBold));
    layout->addWidget(label);
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(4);
    layout->addLayout(botoes);
    layout->addStretch(1);
    if (rotulo) *rotulo = label;
    if (acoes) *acoes = botoes;
    // The status menu opens where the operator last touched a title row.
    linha->installEventFilter(this);
    for (QObject* filho : linha->children())
        if (filho->isWidgetType()) filho->installEventFilter(this);
    return linha;
}

// Wraps a title in a box with a vertical layout, to which the caller adds the contents. The box
// owns the title from here on, and gets its own parent when the caller adds it to the card's
// column.
QWidget* PdvPagamentoDeliveryPage::grupo(QWidget* cabecalho) {
    auto* caixa = new QWidget;
    // Skips the 7 characters of "Titulo ", so "Titulo Status" gives "Grupo Status".
    caixa->setObjectName(QStringLiteral("Grupo ") + cabecalho->objectName().mid(7));
    auto* layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(0, 12, 0, 4);
    layout->setSpacing(4);
    cabecalho->setParent(caixa);
    layout->addWidget(cabecalho);
    return caixa;
}

// Only notes the place of the press, in screen coordinates so that it does not matter which widget
// was hit. The event is not consumed, and the watched widget still handles it.
bool PdvPagamentoDeliveryPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        posicaoToque_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    return QWidget::eventFilter(watched, event);
}

// The place of the driver's extra buttons depends on the width. The refresh is deferred rather
// than run here, so widgets are not moved between layouts in the middle of a resize.
void PdvPagamentoDeliveryPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    agendarAtualizacao();
}

void PdvPagamentoDeliveryPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // F9 answers anywhere on the page: the focus starts inside it.
    if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

// Dropping the old connections first keeps a replaced part from triggering refreshes and keeps
// connections from piling up: after ten refreshes, one change would otherwise call the slot ten
// times. Parts that are not set give null pointers, which the last loop skips.
void PdvPagamentoDeliveryPage::acompanharVenda() {
    // The sale and its parts may be replaced: follow the ones held now.
    for (const QMetaObject::Connection& c : std::as_const(conexoes_)) disconnect(c);
    conexoes_.clear();
    const std::shared_ptr<VendaStore> venda = controller_->venda();
    QList<ObservableStore*> observados;
    if (venda) {
        observados << venda.get() << venda->delivery().get() << venda->cliente().get() << venda->entregador().get();
        if (venda->delivery()) observados << venda->delivery()->pagamento().get() << venda->delivery()->taxaEntrega().get();
    }
    for (ObservableStore* store : observados)
        if (store) conexoes_ << connect(store, &ObservableStore::changed, this, &PdvPagamentoDeliveryPage::agendarAtualizacao);
}

// Merges a burst of changes into one refresh: three stores changing in the same turn of the event
// loop cause a single atualizar(). The timer has the page as its context, so it does not fire once
// the page is destroyed.
void PdvPagamentoDeliveryPage::agendarAtualizacao() {
    if (agendada_) return;
    agendada_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so that a change arriving during it schedules another one
        // instead of being lost.
        agendada_ = false;
        atualizar();
    });
}

// Copies the sale into the widgets and writes nothing back to it. It can run at any time and as
// often as needed. Without a sale it stops early and the widgets keep what they last showed.
void PdvPagamentoDeliveryPage::atualizar() {
    // A part replaced (a customer chosen, a fee set) is followed from here on.
    acompanharVenda();
    const std::shared_ptr<VendaStore> venda = controller_->venda();
    if (!venda) return;
    const VendaDeliveryStore* d = venda->delivery().get();
    const std::optional<EnumDeliveryTipoEntrega> tipo = d ? d->tipoEntrega() : std::nullopt;
    // An unset kind compares unequal to the value, so the driver and fee groups stay hidden until
    // delivery is chosen.
    const bool entrega = tipo == EnumDeliveryTipoEntrega::entregaNoEndereco;
    const int taxas = controller_->quantidadeTaxas();

    const std::optional<EnumDeliveryPedidoStatus> status = d ? d->status() : std::nullopt;
    botaoStatus_->setText(status ? QStringLiteral("ALTERAR") : QStringLiteral("SELECIONAR"));
    status_->setText(QStringLiteral("Status do pedido: ") +
                     (status ? EnumDeliveryPedidoStatusHelper::descricao(*status) : QString()));

    // The numbers are positions in linhasTipo_; -1 leaves the group without a choice when no kind
    // is set.
    selecionarLinhas(linhasTipo_, !tipo                                                ? -1
                                  : *tipo == EnumDeliveryTipoEntrega::entregaNoEndereco ? 0
                                  : *tipo == EnumDeliveryTipoEntrega::retiradaNoLocal   ? 1
                                                                                        : 2);

    const VendaClienteStore* cliente = venda->cliente().get();
    // The caption depends on there being a customer, while the details and the clear button also
    // need a name.
    const bool comNome = cliente && !cliente->nome().isEmpty();
    botaoCliente_->setText(cliente ? QStringLiteral("ALTERAR") : QStringLiteral("SELECIONAR"));
    limparCliente_->setVisible(comNome);
    if (comNome) {
        QStringList linhas{cliente->nome()};
        if (!cliente->fone().isEmpty()) linhas << cliente->fone();
        const QString endereco = cliente->endereco() ? cliente->endereco()->enderecoCompleto() : QString();
        // Phone and address get a line only when they hold something; an address made of spaces
        // counts as empty.
        if (!endereco.trimmed().isEmpty()) linhas << endereco;
        cliente_->setText(linhas.join(QLatin1Char('\n')));
        // Removes the muted colour left by the placeholder; the driver and fee labels do the same.
        cliente_->setStyleSheet(QString());
    } else {
        cliente_->setText(QStringLiteral("Nenhum endereço informado"));
        cliente_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    }

    grupoEntregador_->setVisible(entrega);
    const EntregadorStore* entregador = venda->entregador().get();
    botaoEntregador_->setText(entregador ? QStringLiteral("ALTERAR") : QStringLiteral("SELECIONAR"));
    extrasEntregador_->setVisible(entregador != nullptr);
    // A narrow window puts the extra buttons on a row of their own.
    const bool estreita = width() <= kLarguraBotoesEntregadorNoTitulo;
    QHBoxLayout* destino = estreita ? segundaLinhaEntregador_ : acoesEntregador_;
    // The index is -1 only when the buttons sit in the other row, so they move when the width
    // crosses the limit and not on each refresh. Going from 500 to 400 moves them down once; a
    // further step to 380 finds them in place.
    if (destino->indexOf(extrasEntregador_) < 0) {
        extrasEntregador_->setParent(destino->parentWidget());
        // In the second row they go ahead of the stretch; in the title they go after the main
        // button.
        destino->insertWidget(estreita ? 0 : destino->count(), extrasEntregador_);
        // Changing the parent hides a widget in Qt, so its visibility has to be set again.
        extrasEntregador_->setVisible(entregador != nullptr);
    }
    // The second row is shown only while it holds visible buttons, so that otherwise it takes no
    // space.
    segundaLinhaEntregador_->parentWidget()->setVisible(estreita && entregador);
    entregador_->setText(entregador ? entregador->nome() : QStringLiteral("Selecione um entregador"));
    entregador_->setStyleSheet(entregador ? QString() : QStringLiteral("color: %1;").arg(AppTheme::muted().name()));

    grupoTaxa_->setVisible(entrega);
    // The fee count drives three things. With none, the hint says there is no fee; with one, there
    // is no asterisk and the clear button stays hidden; with three, the title is starred and a
    // chosen fee can be cleared.
    tituloTaxa_->setText((taxas >= 2 ? QStringLiteral("* ") : QString()) + QStringLiteral("Taxa de entrega"));
    const VendaDeliveryTaxaEntregaStore* taxa = d ? d->taxaEntrega().get() : nullptr;
    botaoTaxa_->setText(taxa ? QStringLiteral("ALTERAR") : QStringLiteral("SELECIONAR"));
    limparTaxa_->setVisible(taxa && taxas != 1);
    if (taxa) {
        taxa_->setText(taxa->nome() + QStringLiteral(" (") + DoubleExtension::money(taxa->valor()) + QStringLiteral(")"));
        taxa_->setStyleSheet(QString());
    } else {
        taxa_->setText(taxas > 0 ? QStringLiteral("Selecione uma taxa de entrega")
                                 : QStringLiteral("Nenhuma taxa de entrega informada"));
        taxa_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    }

    const VendaDeliveryPagamentoStore* pagamento = d ? d->pagamento().get() : nullptr;
    const std::optional<EnumDeliveryMomentoCobranca> momento = pagamento ? pagamento->momentoCobranca() : std::nullopt;
    // The first row names the occasion: both while the kind is unset, delivery for a delivery, and
    // pickup for the other two kinds.
    static_cast<LinhaSelecionavelDelivery*>(linhasMomento_.first())
        ->setTexto(QStringLiteral("Cobrar na ") + (!tipo     ? QStringLiteral("entrega/retirada")
                                                   : entrega ? QStringLiteral("entrega")
                                                             : QStringLiteral("retirada")));
    selecionarLinhas(linhasMomento_, !momento                                               ? -1
                                     : *momento == EnumDeliveryMomentoCobranca::cobrancaNaEntrega ? 0
                                                                                                  : 1);

    // Needs both a delivery and charging on arrival. Hiding the group does not clear it: the
    // chosen method and the typed texts remain.
    grupoForma_->setVisible(entrega && momento == EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
    const std::optional<EnumDeliveryFormaPagamentoEntrega> forma = pagamento ? pagamento->formaPagamentoEntrega() : std::nullopt;
    selecionarLinhas(linhasForma_, !forma                                                  ? -1
                                   : *forma == EnumDeliveryFormaPagamentoEntrega::cartao   ? 0
                                   : *forma == EnumDeliveryFormaPagamentoEntrega::dinheiro ? 1
                                                                                           : 2);
    // Cash shows the change field and its hint, card shows the brand, and Pix or no choice shows
    // neither.
    const bool dinheiro = forma == EnumDeliveryFormaPagamentoEntrega::dinheiro;
    troco_->setVisible(dinheiro);
    dicaTroco_->setVisible(dinheiro);
    // Rewritten on each refresh, even while hidden, so the total is current when cash is picked.
    dicaTroco_->setText(QStringLiteral("O valor total do pedido é de ") + DoubleExtension::money(venda->valorTotal()) +
                        QStringLiteral(".\nDigite quanto o cliente irá pagar, em dinheiro, para que o entregador leve o troco."));
    bandeira_->setVisible(forma == EnumDeliveryFormaPagamentoEntrega::cartao);
}

// The page's coroutine actions all start here. What such an action uses after a wait must be
// captured by value or by guarded pointer, as the page may be gone by then.
void PdvPagamentoDeliveryPage::executar(std::function<QCoro::Task<>()> acao) { AcaoPdv::executar(this, std::move(acao)); }

void PdvPagamentoDeliveryPage::confirmar() {
    QPointer<PdvPagamentoDeliveryPage> self(this);
    // Both texts are copied before the coroutine starts, so it needs no widget for them. They are
    // passed on whether or not their fields are visible.
    const QString troco = troco_->text();
    const QString bandeira = bandeira_->text();
    // The controller decides when to call this, possibly after the page has closed; it then
    // answers false, as for an invalid form. Saving happens only once validation has passed.
    const std::function<bool()> validar = [self] {
        if (!self || !self->form_->validate()) return false;
        self->form_->save();
        return true;
    };
    std::shared_ptr<PdvPagamentoDeliveryController> regras = controller_;
    executar([regras, validar, troco, bandeira]() -> QCoro::Task<> {
        QCoro::Task<> confirmacao = regras->confirmar(validar, troco, bandeira);
        co_await std::move(confirmacao);
    });
}
