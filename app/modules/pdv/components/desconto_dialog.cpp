/*
 * Builds the discount dialog around one working copy of the record, held in a state that the
 * fields, shortcuts and buttons share. Typing in either field sets the record's kind, then its
 * amount, and rewrites the other field and the summary from what the record computes. Confirming
 * checks both fields, then the record itself, and closes the route. The route's answer only tells
 * confirmed from cancelled; the discount returned is read from the shared state.
 */
#include "app/modules/pdv/components/desconto_dialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/buttons/default_container.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/shortcuts/shortcut_text.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"

namespace {

// The state the dialog's fields and buttons share while it is open.
struct EstadoDescontoDialog {
    // The dialog's own copy, changed at each keystroke; the caller sees the changes only when the
    // dialog is confirmed.
    DescontoDto desconto;
    // True while the record is being checked: a second confirmation is ignored and the P and R
    // shortcuts are inactive.
    bool confirmando = false;
    TextFormFieldWidget* percentual = nullptr;
    TextFormFieldWidget* reais = nullptr;
    QLabel* subtotal = nullptr;
    QLabel* valorDesconto = nullptr;
    QLabel* total = nullptr;
};

// Adds a caption and an empty value label as one row and returns the value label, whose text is
// filled in later. The grid's widget takes ownership of both.
QLabel* linhaResumoDesconto(QGridLayout* grid, int linha, const QString& rotulo, bool negrito) {
    auto* r = new QLabel(rotulo);
    auto* v = new QLabel;
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString estilo = negrito ? QStringLiteral("font-weight: bold; font-size: 17px;") : QStringLiteral("font-size: 15px;");
    r->setStyleSheet(estilo);
    v->setStyleSheet(estilo);
    grid->addWidget(r, linha, 0);
    grid->addWidget(v, linha, 1);
    return v;
}

// What a field holds as a number: an emptied field counts as no discount, never as a failure
// thrown out of the field's change.
double valorCampoDesconto(const QString& texto) {
    // Blank text gives 0 before the conversion is reached, so clearing a field while typing is
    // harmless to the handlers.
    return texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto);
}

// Needs the three summary labels to be set already. The middle row shows the percentage whichever
// field was typed in.
void atualizarResumoDesconto(const EstadoDescontoDialog& e) {
    e.subtotal->setText(DoubleExtension::money(e.desconto.valorTotal()));
    e.valorDesconto->setText(QStringLiteral("- ") + DoubleExtension::numberFormat(e.desconto.descontoPercentual(), 2) +
                             QStringLiteral(" %"));
    e.total->setText(DoubleExtension::money(e.desconto.valorTotalLiquido()));
}

}  // namespace

QString DescontoDialog::textoPercentual(double percentual) {
    // Written as a negated comparison so that NaN also ends up as "0,00". Otherwise 12.5 becomes
    // "12,50" and 1234.5 becomes "1234,50".
    if (!(percentual > 0)) return QStringLiteral("0,00");
    return QString::number(DoubleExtension::toRound(percentual, 2), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString DescontoDialog::textoReais(double valor) {
    return valor > 0 ? DoubleExtension::moneyWithoutSymbol(valor) : QStringLiteral("0,00");
}

// The record is taken by value, so it belongs to the coroutine. `context` is used only while the
// dialog is being built, before the first suspension.
QCoro::Task<std::optional<DescontoDto>> DescontoDialog::show(QWidget* context, DescontoDto desconto) {
    // Shared ownership, because the handlers, the timer and this coroutine each hold the state and
    // end at different times.
    auto estado = std::make_shared<EstadoDescontoDialog>(EstadoDescontoDialog{desconto});
    auto* content = new QWidget;
    // Wider than tall: the summary with its note on the left, the two fields on the right;
    // otherwise one under the other.
    const QWidget* janela = context ? context->window() : nullptr;
    // Decided once, on opening: a 1280 x 800 window gives two columns and a 640 wide dialog, an
    // 800 x 1280 one gives a single column and 420. A square window or no context also stacks.
    const bool lado = janela && janela->width() > janela->height();
    auto* grade = new QGridLayout(content);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(12);

    auto* resumoConteudo = new QWidget;
    auto* grid = new QGridLayout(resumoConteudo);
    grid->setContentsMargins(2, 4, 2, 4);
    estado->subtotal = linhaResumoDesconto(grid, 0, QStringLiteral("Subtotal"), false);
    estado->valorDesconto = linhaResumoDesconto(grid, 1, QStringLiteral("Desconto"), false);
    auto* divisor = new QFrame(resumoConteudo);
    divisor->setFixedHeight(1);
    divisor->setStyleSheet(QStringLiteral("background: #d5d8dc;"));
    grid->addWidget(divisor, 2, 0, 1, 2);
    estado->total = linhaResumoDesconto(grid, 3, QStringLiteral("Total"), true);
    estado->subtotal->setObjectName(QStringLiteral("Desconto subtotal"));
    estado->valorDesconto->setObjectName(QStringLiteral("Desconto percentual resumo"));
    estado->total->setObjectName(QStringLiteral("Desconto total"));
    auto* resumo = new DefaultContainer(resumoConteudo, {}, content);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("DescontoDialog"));
    // Becomes null once the route is destroyed, which `confirmar` tests before using it.
    QPointer<DialogRoute> self(route);

    // P and R choose the kind and move to its field; the buttons themselves stay hidden.
    const auto atalho = [&](Qt::Key key, const QString& texto, std::function<void()> acao) {
        // This helper runs only while `show` is building, so it may capture locals by reference;
        // the callbacks that outlive it capture `estado` by value.
        ShortcutButton::Options o;
        o.text = texto;
        o.activators = {{key}};
        o.debounce = true;
        o.onPressed = std::move(acao);
        o.isActive = [estado]() -> std::optional<bool> { return !estado->confirmando; };
        o.builder = [](const QString& caption, std::function<void()> pressed) -> QAbstractButton* {
            auto* b = new QPushButton(caption);
            if (pressed) QObject::connect(b, &QPushButton::clicked, b, [pressed] { pressed(); });
            return b;
        };
        auto* botao = new ShortcutButton(o, content);
        // Takes no space on screen but stays a child of the content; its caption is reused as the
        // label of the matching field.
        botao->setFixedSize(0, 0);
        return botao;
    };
    // The fields do not exist yet at this point. The action reads them from the state when the key
    // is pressed, by which time they have been created.
    ShortcutButton* atalhoPercentual = atalho(Qt::Key_P, QStringLiteral("Desconto percentual"), [estado] {
        estado->desconto.setTipoDesconto(TipoDesconto::DescontoPercentual);
        estado->percentual->lineEdit()->setFocus();
        estado->percentual->lineEdit()->selectAll();
    });
    ShortcutButton* atalhoReais = atalho(Qt::Key_R, QStringLiteral("Desconto em reais"), [estado] {
        estado->desconto.setTipoDesconto(TipoDesconto::DescontoReais);
        estado->reais->lineEdit()->setFocus();
        estado->reais->lineEdit()->selectAll();
    });

    TextFormFieldOptions p;
    p.label = atalhoPercentual->buildText() + QStringLiteral(" *");
    p.prefix = QStringLiteral("% ");
    p.key = QStringLiteral("input percentual");
    p.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    // 99,99 passes and 100,00 is refused. An emptied field counts as 0 and passes.
    p.validator = [](const QString& texto) {
        return valorCampoDesconto(texto) > 99.99 ? QStringLiteral("O valor máximo é 99,99") : QString();
    };
    // The kind is set before the amount, and the money value is then read back from the record
    // instead of being worked out here. With 0 typed, the other field is written as "0,00"
    // directly.
    p.onChanged = [estado](const QString& texto) {
        estado->desconto.setTipoDesconto(TipoDesconto::DescontoPercentual);
        const double valor = valorCampoDesconto(texto);
        estado->desconto.setDescontoPercentual(valor);
        estado->reais->setText(valor > 0 ? textoReais(estado->desconto.descontoReais()) : QStringLiteral("0,00"));
        atualizarResumoDesconto(*estado);
    };
    estado->percentual = new TextFormFieldWidget(p, content);
    TextFormFieldOptions r;
    r.label = atalhoReais->buildText();
    r.prefix = QStringLiteral("R$ ");
    r.key = QStringLiteral("input real");
    r.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    // One centavo below the full amount, so a discount in money cannot bring the total to zero:
    // for 50,00 the maximum is 49,99. Rounding removes the floating-point residue of the
    // subtraction. The limit is fixed on opening.
    const double maximoReais = DoubleExtension::toRound(desconto.valorTotal() - 0.01, 2);
    r.validator = [maximoReais](const QString& texto) {
        return valorCampoDesconto(texto) > maximoReais
                   ? QStringLiteral("O valor máximo é ") + DoubleExtension::money(maximoReais)
                   : QString();
    };
    // Mirror of the percentage handler: the money typed goes into the record and the percentage it
    // yields goes into the other field.
    r.onChanged = [estado](const QString& texto) {
        estado->desconto.setTipoDesconto(TipoDesconto::DescontoReais);
        const double valor = valorCampoDesconto(texto);
        estado->desconto.setDescontoReais(valor);
        estado->percentual->setText(valor > 0 ? textoPercentual(estado->desconto.descontoPercentual())
                                              : QStringLiteral("0,00"));
        atualizarResumoDesconto(*estado);
    };
    estado->reais = new TextFormFieldWidget(r, content);
    // Both fields start from the record passed in, so a discount given earlier shows up when the
    // dialog is opened again.
    estado->percentual->setText(textoReais(desconto.descontoPercentual()));
    estado->reais->setText(textoReais(desconto.descontoReais()));
    auto* campos = new QWidget(content);
    auto* camposLayout = new QVBoxLayout(campos);
    camposLayout->setContentsMargins(0, 0, 0, 0);
    camposLayout->setSpacing(12);
    camposLayout->addWidget(estado->percentual);
    camposLayout->addWidget(estado->reais);
    camposLayout->addStretch(1);
    auto* notaTexto = new QLabel(QStringLiteral("* O desconto do pedido sempre seguirá o percentual informado"));
    notaTexto->setWordWrap(true);
    notaTexto->setStyleSheet(QStringLiteral("font-size: 12px;"));
    auto* nota = new DefaultContainer(notaTexto, {}, content);
    // The fields span both rows of the right column, beside the summary and its note; equal
    // stretch gives each column half of the width.
    if (lado) {
        grade->addWidget(resumo, 0, 0);
        grade->addWidget(nota, 1, 0, Qt::AlignTop);
        grade->addWidget(campos, 0, 1, 2, 1);
        grade->setColumnStretch(0, 1);
        grade->setColumnStretch(1, 1);
    } else {
        grade->addWidget(resumo, 0, 0);
        grade->addWidget(campos, 1, 0);
        grade->addWidget(nota, 2, 0);
    }
    // First fill of the summary, whose labels are empty until now.
    atualizarResumoDesconto(*estado);

    // One rule for the button, the Enter key and Enter inside a field; the guard at the top keeps
    // it from running once the route is gone.
    const auto confirmar = [self, estado] {
        if (!self || estado->confirmando) return;
        // Both results are taken before the test, so an error in the first field does not keep the
        // second from being checked.
        const bool percentualOk = estado->percentual->validate();
        const bool reaisOk = estado->reais->validate();
        if (!percentualOk || !reaisOk) return;
        estado->confirmando = true;
        try {
            estado->desconto.validar();
        } catch (const std::exception& e) {
            // Lowered before the error is shown: the route stays open, and the operator can
            // correct the amount and confirm again.
            estado->confirmando = false;
            ErrorDialog::show(self, e);
            return;
        }
        estado->confirmando = false;
        // The value only marks the confirmation; the discount itself stays in `estado`.
        self->closeRoute(true);
    };
    DefaultDialogOptions options;
    options.title = QStringLiteral("Aplicar desconto");
    options.width = lado ? 640 : 420;
    options.canBeFullScreen = true;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR DESCONTO"), QStringLiteral("Btn Confirmar"), confirmar)};
    // Covers the main Enter key and the keypad's one. Other keys answer false and are left to the
    // dialog.
    options.onKey = [confirmar](QKeyEvent* event) {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
        confirmar();
        return true;
    };
    route->setCard(new DefaultDialog(content, options));
    // Enter in a field reaches the frame's rule too.
    for (TextFormFieldWidget* campo : {estado->percentual, estado->reais})
        QObject::connect(campo->lineEdit(), &QLineEdit::returnPressed, route, confirmar);
    // Waits for the event loop, so focus is set after the dialog has been launched. Tying the
    // timer to the line edit drops the call if the field is destroyed first.
    QTimer::singleShot(0, estado->percentual->lineEdit(), [estado] {
        estado->percentual->lineEdit()->setFocus();
        estado->percentual->lineEdit()->selectAll();
    });
    const RouteResult fechado = DialogRoute::launch(route);
    const RouteAnswer answer = co_await fechado;
    // A route closed without an answer means the operator cancelled, and the edits in the state
    // are discarded.
    if (!answer) co_return std::nullopt;
    co_return estado->desconto;
}
