/*
 * Asks in two sliding pages how a credit payment is split: first the type, then the number of
 * instalments. Clicks, keypad input and shortcut keys end in the same few methods, which check the
 * current page, change the state and call refresh to redraw the labels and buttons from it. The
 * answer leaves through closeRoute, either as a Parcelamento or empty, and show turns it into an
 * optional for the awaiting caller. The page index decides what each input means, so it is set
 * before the slide starts.
 */
#include "app/modules/pdv/components/parcelamento_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/shortcuts/shortcut_text.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace parcelamento_dialog {

// Builds one clickable row: title, optional explanation and arrow laid out inside a flat button.
// The description doubles as the object name, so changing that text also changes the name by which
// the row is looked up.
QWidget* linhaTipo(EnumTipoParcelamentoPos tipo, bool comAtalho, std::function<void()> escolher) {
    using namespace EnumTipoParcelamentoPosValues;
    const ShortcutText legenda{descricao(tipo), comAtalho ? QString::number(value(tipo)) : QString()};
    auto* botao = new QPushButton;
    botao->setObjectName(descricao(tipo));
    botao->setFlat(true);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setMinimumHeight(56);
    auto* layout = new QHBoxLayout(botao);
    layout->setContentsMargins(12, 6, 12, 6);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    auto* titulo = new QLabel(legenda.value());
    titulo->setFont(AppTheme::current().font(16, QFont::Medium));
    textos->addWidget(titulo);
    if (const QString linha = explicacao(tipo); !linha.isEmpty()) {
        auto* sub = new QLabel(linha);
        sub->setWordWrap(true);
        sub->setFont(AppTheme::current().font(13));
        sub->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
        textos->addWidget(sub);
    }
    layout->addLayout(textos, 1);
    auto* seta = new QLabel(QStringLiteral("›"));
    seta->setFont(AppTheme::current().font(22));
    layout->addWidget(seta);
    // The labels cover most of the button and would otherwise take the mouse events meant for it.
    // This has to come after the layouts are nested, because only then are the labels children of
    // the button and found here.
    for (QLabel* label : botao->findChildren<QLabel*>()) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QObject::connect(botao, &QPushButton::clicked, botao, std::move(escolher));
    return botao;
}

QFrame* divisor() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    return linha;
}

}  // namespace parcelamento_dialog

// Resumes when the route closes. A close without a value, or with one that is not a Parcelamento,
// gives nullopt, so the caller has a single case for "no choice".
QCoro::Task<std::optional<ParcelamentoDialog::Parcelamento>> ParcelamentoDialog::show(QWidget* context, int posicao,
                                                                                    int quantidade) {
    const RouteAnswer answer = co_await DialogRoute::launch(new ParcelamentoDialog(context, posicao, quantidade));
    if (!answer || !answer->canConvert<Parcelamento>()) co_return std::nullopt;
    co_return answer->value<Parcelamento>();
}

ParcelamentoDialog::ParcelamentoDialog(QWidget* context, int posicao, int quantidade) : DialogRoute(context) {
    using namespace parcelamento_dialog;
    setObjectName(QStringLiteral("ParcelamentoDialog"));
    // Without a host window a 1366 × 768 one is assumed, which selects the card. The layout is
    // decided once, here: one short side is enough, so 400 × 700 is compact while exactly 450 ×
    // 400 is not.
    const QSize janela = hostWindow() ? hostWindow()->size() : QSize(1366, 768);
    compacto_ = janela.width() < kLarguraMinima || janela.height() < kAlturaMinima;

    auto* corpo = new QWidget;
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto* subtitulo = new QLabel(QStringLiteral("Forma de pagamento ") + QString::number(posicao) + u'/' +
                                 QString::number(quantidade));
    subtitulo->setObjectName(QStringLiteral("Forma de pagamento"));
    subtitulo->setFont(AppTheme::current().font(15));
    subtitulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(subtitulo);
    coluna->addSpacing(12);

    paginas_ = new PaginasDeslizantes(kDeslizeMs);
    auto* tipos = new QWidget;
    auto* tiposLayout = new QVBoxLayout(tipos);
    tiposLayout->setContentsMargins(0, 0, 0, 0);
    tiposLayout->setSpacing(0);
    bool primeiro = true;
    for (EnumTipoParcelamentoPos tipo : EnumTipoParcelamentoPosValues::kTodos) {
        // The divider goes before every row but the first, so none is left above or below the
        // list.
        if (!primeiro) tiposLayout->addWidget(divisor());
        primeiro = false;
        // The digit is shown only where tecla accepts it, which excludes the compact layout.
        tiposLayout->addWidget(linhaTipo(tipo, !compacto_, [this, tipo] { escolherTipo(tipo); }));
    }
    tiposLayout->addStretch();
    // The order of insertion gives the page indexes: this one is 0 and the number page is 1, the
    // values pagina_ is compared with throughout.
    paginas_->addWidget(tipos);

    auto* numero = new QWidget;
    auto* numeroLayout = new QVBoxLayout(numero);
    numeroLayout->setContentsMargins(0, 0, 0, 0);
    tipoEscolhido_ = new QLabel;
    tipoEscolhido_->setObjectName(QStringLiteral("Tipo escolhido"));
    tipoEscolhido_->setAlignment(Qt::AlignCenter);
    tipoEscolhido_->setFont(AppTheme::current().font(16, QFont::Medium));
    numeroLayout->addWidget(tipoEscolhido_);
    auto* rotulo = new QLabel(QStringLiteral("Número de parcelas"));
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setFont(AppTheme::current().font(14));
    numeroLayout->addWidget(rotulo);
    auto* linha = new QHBoxLayout;
    diminuir_ = AppBarWidget::iconButton(AppIcons::remove(28, AppTheme::onSurface()), QStringLiteral("Diminuir parcelas"),
                                         QStringLiteral("Diminuir parcelas"));
    aumentar_ = AppBarWidget::iconButton(AppIcons::add(28, AppTheme::onSurface()), QStringLiteral("Aumentar parcelas"),
                                         QStringLiteral("Aumentar parcelas"));
    for (QToolButton* botao : {diminuir_, aumentar_}) {
        botao->setIconSize(QSize(28, 28));
        // The keypad keeps the focus, so the physical keys keep reaching it.
        botao->setFocusPolicy(Qt::NoFocus);
    }
    connect(diminuir_, &QToolButton::clicked, this, [this] { alterarParcelas(-1); });
    connect(aumentar_, &QToolButton::clicked, this, [this] { alterarParcelas(1); });
    valor_ = new QLabel;
    valor_->setObjectName(QStringLiteral("Numero de parcelas"));
    valor_->setAlignment(Qt::AlignCenter);
    valor_->setMaximumWidth(150);
    valor_->setMinimumWidth(80);
    valor_->setStyleSheet(QStringLiteral("font-size: 25px; font-weight: 700;"));
    linha->addStretch();
    linha->addWidget(diminuir_);
    linha->addWidget(valor_);
    linha->addWidget(aumentar_);
    linha->addStretch();
    numeroLayout->addLayout(linha);
    auto* teclado = new NumericKeyboardWidget([this](const std::optional<QString>& t) { digitar(t); },
                                              {.keySize = 25, .showDoubleZero = true, .grabFocus = true});
    numeroLayout->addWidget(teclado, 1);
    paginas_->addWidget(numero);
    // The card gets a fixed height for both pages; in the full window the stretch factor lets them
    // take the space that is left.
    if (!compacto_) paginas_->setFixedHeight(400);
    coluna->addWidget(paginas_, 1);

    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Parcelamento");
    opcoes.showCancelButton = false;
    opcoes.scrollable = false;
    opcoes.requestFocus = true;
    opcoes.onKey = [this](QKeyEvent* event) { return tecla(event); };
    if (compacto_) {
        QToolButton* fechar = AppBarWidget::iconButton(AppIcons::close(24, AppTheme::onSurface()), QStringLiteral("Fechar"),
                                                       QStringLiteral("Fechar"));
        connect(fechar, &QToolButton::clicked, this, [this] { closeRoute(); });
        opcoes.titleActions = {fechar};
    } else {
        opcoes.width = 600;
    }
    opcoes.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("btn voltar"), [this] { voltar(); },
                                 DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"), [this] { confirmar(); })};
    auto* quadro = new DefaultDialog(corpo, opcoes);
    // These indexes follow the order of opcoes.actions above. Reordering the actions without
    // changing them would swap the two buttons that refresh relabels and enables.
    voltar_ = quadro->actions()[0].button();
    confirmar_ = quadro->actions()[1].button();
    if (compacto_) {
        // The back key steps back from the number to the types and never closes the dialog.
        setCard(new PopScopeWidget(quadro, false, nullptr, [this](bool) {
            if (pagina_ == 1) setPagina(0);
        }));
        setFullWindow(true);
    } else {
        setCard(quadro);
    }
    // Comes last because refresh dereferences the labels and all four buttons, and the two action
    // buttons exist only once the frame is built.
    refresh();
}

// The page check also covers the slide: the types are still visible while they move out, but
// pagina_ is already 1, so a second click on a row changes nothing. A single payment answers with
// 1 instalment and skips the number page.
void ParcelamentoDialog::escolherTipo(EnumTipoParcelamentoPos tipo) {
    if (salvando_ || pagina_ != 0) return;
    if (tipo == EnumTipoParcelamentoPos::aVista) {
        closeRoute(QVariant::fromValue(Parcelamento{tipo, 1}));
        return;
    }
    tipo_ = tipo;
    setPagina(1);
}

// Edits the typed text and then reads the number from it. Erasing stops at "0" instead of an empty
// text: "150" becomes "15", "1" and then "0". Digits typed next follow that zero, so "99" gives
// "099", which reads as 99. Nothing is limited here; confirmar checks the range.
void ParcelamentoDialog::digitar(const std::optional<QString>& t) {
    if (pagina_ != 1 || salvando_) return;
    if (!t) {
        if (digitado_.size() < 2)
            digitado_ = QStringLiteral("0");
        else
            digitado_.chop(1);
    } else {
        digitado_ += *t;
    }
    bool ok = false;
    const int lido = digitado_.toInt(&ok);
    // A text too long for an int leaves the last number that could be read.
    if (ok) numeroParcelas_ = lido;
    refresh();
}

// Moves the number but not the typed text: after "99" and one step down the number is 98, yet a
// further 5 makes "995". The limits apply only in the direction of the step, so a typed 150 can go
// down to 149 but not up.
void ParcelamentoDialog::alterarParcelas(int passo) {
    if (pagina_ != 1 || salvando_) return;
    if (passo < 0 && numeroParcelas_ < 3) return;
    if (passo > 0 && numeroParcelas_ > 98) return;
    numeroParcelas_ += passo;
    refresh();
}

// Going back to the types keeps the number and the typed text, so both are still there when a type
// is chosen again.
void ParcelamentoDialog::voltar() {
    if (pagina_ == 1)
        setPagina(0);
    else
        closeRoute();
}

void ParcelamentoDialog::confirmar() {
    if (pagina_ != 1 || salvando_) return;
    salvando_ = true;
    QString erro;
    if (numeroParcelas_ < 2)
        erro = QStringLiteral("Número mínimo de parcelas deve ser 2.");
    else if (numeroParcelas_ > 99)
        erro = QStringLiteral("Número máximo de parcelas deve ser 99.");
    else if (!tipo_)
        erro = QStringLiteral("Selecione um tipo de parcelamento.");
    salvando_ = false;
    // A refusal leaves the page and the number as they were, so the user can correct what was
    // typed.
    if (!erro.isEmpty()) {
        ErrorDialog::show(this, AppException(erro));
        return;
    }
    closeRoute(QVariant::fromValue(Parcelamento{tipo_, numeroParcelas_}));
}

// A false result leaves the key to others. On the number page that includes the digits, which
// belong to the keypad.
bool ParcelamentoDialog::tecla(QKeyEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    if (pagina_ == 0) {
        if (compacto_ || salvando_) return false;
        const std::optional<EnumTipoParcelamentoPos> tipo =
            EnumTipoParcelamentoPosValues::getByValue(event->text().toInt());
        // toInt reads a key without text as 0, so the length check demands exactly one character
        // besides a matching type.
        if (!tipo || event->text().size() != 1) return false;
        escolherTipo(*tipo);
        return true;
    }
    switch (event->key()) {
        case Qt::Key_Minus: alterarParcelas(-1); return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            // Plus may arrive as the equals key with Shift held; a bare equals is not taken.
            if (event->key() == Qt::Key_Equal && !(event->modifiers() & Qt::ShiftModifier)) return false;
            alterarParcelas(1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: confirmar(); return true;
        default: return false;
    }
}

void ParcelamentoDialog::keyPressEvent(QKeyEvent* event) {
    if (tecla(event)) return;
    DialogRoute::keyPressEvent(event);
}

// refresh reads pagina_, so the new page must be stored first; the buttons then already fit the
// page that is sliding in.
void ParcelamentoDialog::setPagina(int pagina) {
    pagina_ = pagina;
    refresh();
    paginas_->deslizarPara(pagina);
}

// Derives the whole display from the state, so it can be called after any change. The step limits
// match alterarParcelas: at 2 only the increase is enabled, at 99 only the decrease. Confirming
// stays possible with a number out of range, so that the error can explain the refusal.
void ParcelamentoDialog::refresh() {
    tipoEscolhido_->setText(tipo_ ? EnumTipoParcelamentoPosValues::descricao(*tipo_) : QString());
    valor_->setText(QString::number(numeroParcelas_));
    diminuir_->setEnabled(pagina_ == 1 && !salvando_ && numeroParcelas_ >= 3);
    aumentar_->setEnabled(pagina_ == 1 && !salvando_ && numeroParcelas_ <= 98);
    voltar_->setText(pagina_ == 1 ? QStringLiteral("VOLTAR") : QStringLiteral("CANCELAR"));
    confirmar_->setEnabled(pagina_ == 1 && !salvando_);
}
