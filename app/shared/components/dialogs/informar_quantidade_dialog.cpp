/*
 * Builds a quantity entry dialog and runs it as a coroutine that yields the confirmed number or
 * nothing. Keypad digits gather in digitos_ and are rescaled into quantidade_, while the steppers
 * change quantidade_ alone; both paths end in setValor, which redraws and notifies the caller.
 * Enter and the confirm button both go to save, which validates, asks again above 999 and closes
 * the route with the number. That second question is put by a replaceable function shared by the
 * whole process.
 */
#include "app/shared/components/dialogs/informar_quantidade_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/plugins/beep_plugin.h"
#include "app/shared/plugins/plugin_manager.h"
#include "pkg_utils/exceptions/valor_maximo_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace informar_quantidade_dialog {

constexpr qint64 kMaximoDigitos = 999999999999LL;

QString confirmCaption(const QString& confirmText) {
    return (confirmText.isNull() ? QStringLiteral("CONFIRMAR") : confirmText).toUpper();
}

// The plain confirmation of a large quantity, used until the sales counter installs its own.
QCoro::Task<std::optional<double>> confirmarQuantidadePadrao(QWidget* context, int casasDecimais,
                                                             double quantidade) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(DialogTexts::message(QStringLiteral("Confirme a quantidade do item"), false, content));
    auto* label = new QLabel(QStringLiteral("* Quantidade do item"), content);
    label->setProperty("role", QStringLiteral("small"));
    column->addWidget(label);
    auto* field = new QLineEdit(DoubleExtension::numberFormat(quantidade, casasDecimais), content);
    field->setObjectName(QStringLiteral("TextForm Qtd Item"));
    // The validator limits the characters, not the form: an empty field passes it, so the button
    // has to check for that itself.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), field));
    column->addWidget(field);
    auto* required = new QLabel(QStringLiteral("Campo obrigatório"), content);
    required->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::error().name()));
    required->hide();
    column->addWidget(required);

    // The route is made before its card because the card's button needs it, to close it with the
    // typed value.
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("ConfirmarQuantidadeDialog"));
    // The button reaches the route through a guarded pointer, which turns null if the route is
    // destroyed first.
    QPointer<DialogRoute> self(route);
    DefaultDialogOptions options;
    options.width = 360;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"), [self, field, required] {
            if (!self) return;
            if (field->text().isEmpty()) {
                required->show();
                return;
            }
            self->closeRoute(StringExtension::convertToDouble(field->text()));
        })};
    // A scanner's Enter must not confirm a quantity the operator has not looked at.
    options.onKey = [](QKeyEvent* event) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter) PluginManager::getInstance().beep.beepError();
        return enter;
    };
    route->setCard(new DefaultDialog(content, options));
    field->setFocus();
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // A route closed without an answer, or with one that cannot become a double, counts as
    // dropped.
    if (!answer || !answer->canConvert<double>()) co_return std::nullopt;
    co_return answer->toDouble();
}

// The one stored confirmation, set up with the plain version on first use. It is returned by
// reference so that setConfirmarQuantidade can replace it for every later call.
InformarQuantidadeDialog::ConfirmarQuantidade& confirmarQuantidade() {
    static InformarQuantidadeDialog::ConfirmarQuantidade confirmar = confirmarQuantidadePadrao;
    return confirmar;
}

}  // namespace informar_quantidade_dialog

// An empty function puts the plain confirmation back, so save can call the stored one without
// checking it.
void InformarQuantidadeDialog::setConfirmarQuantidade(ConfirmarQuantidade confirmar) {
    informar_quantidade_dialog::confirmarQuantidade() =
        confirmar ? std::move(confirmar) : informar_quantidade_dialog::confirmarQuantidadePadrao;
}

QCoro::Task<std::optional<double>> InformarQuantidadeDialog::show(QWidget* context, int casasDecimaisUnidade,
                                                                  double quantidadeInicial,
                                                                  double quantidadeMinima,
                                                                  InformarQuantidadeOptions options) {
    const RouteAnswer answer = co_await launch(new InformarQuantidadeDialog(
        context, casasDecimaisUnidade, quantidadeInicial, quantidadeMinima, std::move(options)));
    // Only an exact double is an answer, which is what save closes with; any other ending gives no
    // quantity.
    if (!answer || answer->typeId() != QMetaType::Double) co_return std::nullopt;
    co_return answer->toDouble();
}

// options_ is declared before confirm_, so it already holds the caller's options when the button
// text is read from it. digitos_ starts empty while quantidade_ holds the opening value, so the
// first digit typed replaces that value instead of joining it: opening at 5 and typing 3 gives 3,
// not 53.
InformarQuantidadeDialog::InformarQuantidadeDialog(QWidget* context, int casasDecimaisUnidade,
                                                   double quantidadeInicial, double quantidadeMinima,
                                                   InformarQuantidadeOptions options)
    : DialogRoute(context),
      casasDecimais_(casasDecimaisUnidade),
      minima_(quantidadeMinima),
      options_(std::move(options)),
      quantidade_(quantidadeInicial),
      confirm_(DialogAction::textButton(informar_quantidade_dialog::confirmCaption(options_.confirmText),
                                        QStringLiteral("Btn Confirmar"), [this] { save(); })) {
    setObjectName(QStringLiteral("InformarQuantidadeDialog"));
    auto* content = new QWidget;
    content->setFixedWidth(302);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (options_.child) {
        options_.child->setParent(content);
        column->addWidget(options_.child);
        column->addSpacing(15);
    }
    auto* caption = new QLabel(QStringLiteral("Quantidade"), content);
    caption->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::muted().name()));
    column->addWidget(caption, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    remove_ = stepper(QStringLiteral("Diminuir quantidade"), QStringLiteral("Btn remove"),
                      AppIcons::remove(28, AppTheme::onSurface()), {{Qt::Key_Minus}}, false);
    // Shift with "=" is the "+" of the main keyboard, which Qt reports as "+" with Shift.
    add_ = stepper(QStringLiteral("Aumentar quantidade"), QStringLiteral("Btn add"),
                   AppIcons::add(28, AppTheme::onSurface()),
                   {{Qt::Key_Equal, Qt::ShiftModifier}, {Qt::Key_Plus}, {Qt::Key_Plus, Qt::ShiftModifier}}, true);
    valor_ = new QLabel(content);
    valor_->setObjectName(QStringLiteral("Quantidade"));
    valor_->setAlignment(Qt::AlignCenter);
    valor_->setFixedWidth(150);
    valor_->setStyleSheet(QStringLiteral("font-size: 25px; font-weight: 700;"));
    row->addStretch(1);
    row->addWidget(remove_);
    row->addWidget(valor_);
    row->addWidget(add_);
    row->addStretch(1);
    column->addLayout(row);
    column->addSpacing(15);
    keyboard_ = new NumericKeyboardWidget([this](const std::optional<QString>& key) { setQuantidade(key); },
                                          {.keySize = 25, .showDoubleZero = true, .grabFocus = true}, content);
    column->addWidget(keyboard_);
    // Enter follows the same canConfirm rule as the confirm button, so a quantity the button
    // refuses cannot be confirmed from the keyboard either.
    enter_ = new ShortcutButton({.text = informar_quantidade_dialog::confirmCaption(options_.confirmText),
                                 .activators = {{Qt::Key_Return}, {Qt::Key_Enter}},
                                 .onPressed = [this] { save(); },
                                 .isActive = [this] { return std::optional<bool>(canConfirm()); },
                                 .debounce = true},
                                content);
    column->addWidget(enter_);

    DefaultDialog* frame = DefaultDialog::orientation({confirm_}, content, QString(), true);
    frame->setObjectName(QStringLiteral("InformarQuantidadeDialogCard"));
    // Only "CANCELAR" or a confirmation closes it.
    setCard(new PopScopeWidget(frame, false));
    // Comes last because refresh uses the label, the minus stepper and the confirm button, which
    // must exist by then. It bypasses setValor, so the opening quantity is not reported to
    // onChanged.
    refresh();
}

// Makes both steppers; up picks the direction and the rule that enables them. When the builder is
// handed an empty action, the button is drawn disabled and left unconnected.
ShortcutButton* InformarQuantidadeDialog::stepper(const QString& text, const QString& key, const QPixmap& icon,
                                                  QList<ShortcutActivator> activators, bool up) {
    return new ShortcutButton(
        {.text = text,
         .activators = std::move(activators),
         .onPressed = [this, up] { updateQuantidade(up); },
         .builder = [this, text, key, icon, up](const QString&, std::function<void()> action) -> QAbstractButton* {
             QToolButton* button = AppBarWidget::iconButton(icon, text, key);
             button->setIconSize(QSize(28, 28));
             // The keypad keeps the focus, so the physical keys keep reaching it.
             button->setFocusPolicy(Qt::NoFocus);
             button->setEnabled(action && canStep(up));
             if (action) QObject::connect(button, &QToolButton::clicked, button, action);
             return button;
         },
         .isActive = [this, up] { return std::optional<bool>(canStep(up)); },
         .debounce = true});
}

// Plus has no upper bound here. Minus needs a quantity strictly above the minimum: with a minimum
// of 1, a 2 can step down and a 1 cannot.
bool InformarQuantidadeDialog::canStep(bool up) const { return up || quantidade_ > minima_; }

// Compares with one unit under the minimum, so the minimum itself passes: 1 > 0 for a minimum of
// 1, and 0 > -1 for a minimum of 0. A 0 against a minimum of 1 fails.
bool InformarQuantidadeDialog::canConfirm() const { return quantidade_ > minima_ - 1; }

// Changes the digit text, then derives the whole quantity from it again, so a stepped value gives
// way to the digits: after 3 and two pluses the dialog shows 5, and typing 4 gives 34.
void InformarQuantidadeDialog::setQuantidade(const std::optional<QString>& key) {
    if (!key) {
        // Erasing the last digit leaves "0" rather than an empty text. An erase before any digit
        // was typed ends there too, and so clears the opening quantity.
        if (digitos_.size() > 1) {
            digitos_.chop(1);
        } else {
            digitos_ = QStringLiteral("0");
        }
    } else {
        // Compared as whole numbers: the limit is 999 999 999 999 whatever the decimals.
        const QString candidato = digitos_ + *key;
        // The length is tested first because toLongLong returns 0 for a number too large for it,
        // which would pass the limit. Fifteen digits still fit. Twelve nines are accepted; one
        // more 9 makes 9.999.999.999.999, which is above the limit.
        const bool acima = candidato.size() > 15 || candidato.toLongLong() >
                                                        informar_quantidade_dialog::kMaximoDigitos;
        if (acima) {
            // A refused key that arrives while the flag is set opens no second error. The flag is
            // a member, so the guarded pointer is checked before it is cleared, in case the dialog
            // was destroyed during show.
            if (!errorShown_) {
                errorShown_ = true;
                QPointer<InformarQuantidadeDialog> self(this);
                ErrorDialog::show(this, ValorMaximoException(
                                            static_cast<double>(informar_quantidade_dialog::kMaximoDigitos)));
                if (!self) return;
                errorShown_ = false;
            }
        } else {
            digitos_ = candidato;
        }
    }
    // With two decimals the digits 1250 are divided by 100 and give 12,50. After a refusal the
    // digits are unchanged, so the value they stand for is applied again.
    setValor(static_cast<double>(digitos_.toLongLong()) / std::pow(10.0, casasDecimais_));
}

// Leaves digitos_ alone, so the next key continues from the typed digits and not from the stepped
// value. A minus that would pass below zero changes nothing: 0,5 stays 0,5.
void InformarQuantidadeDialog::updateQuantidade(bool up) {
    if (up) {
        setValor(quantidade_ + 1);
    } else if (quantidade_ - 1 >= 0) {
        setValor(quantidade_ - 1);
    }
    // A click on a stepper hands the focus to the frame around it; the digits belong to the keypad.
    keyboard_->setFocus(Qt::OtherFocusReason);
}

// Redraws before calling onChanged, so the caller is told when the label and buttons already match
// the new quantity. A key that leaves the value as it was, such as an erase at 0, is not reported.
void InformarQuantidadeDialog::setValor(double quantidade) {
    const bool changed = quantidade != quantidade_;
    quantidade_ = quantidade;
    refresh();
    if (changed && options_.onChanged) options_.onChanged(quantidade_);
}

void InformarQuantidadeDialog::refresh() {
    const QString text = DoubleExtension::numberFormat(quantidade_, casasDecimais_);
    // The tooltip keeps the full number, since the label has a fixed width and shortens a long one
    // with an ellipsis.
    valor_->setToolTip(text);
    valor_->setText(valor_->fontMetrics().elidedText(text, Qt::ElideRight, valor_->width()));
    // A stepper in its pause after a press stays inert until the pause ends.
    if (QAbstractButton* remove = remove_->button()) remove->setEnabled(remove_->enabled() && canStep(false));
    if (confirm_.button()) confirm_.button()->setEnabled(canConfirm());
}

// Each refusal returns without closing the route, so the operator can correct the quantity and try
// again.
QCoro::Task<> InformarQuantidadeDialog::save() {
    QPointer<InformarQuantidadeDialog> self(this);
    // Copied before the second confirmation is awaited, so the number being confirmed stays the
    // same even if quantidade_ changes meanwhile.
    double quantidade = quantidade_;
    try {
        if (options_.onValidate) options_.onValidate(quantidade);
    } catch (const std::exception& error) {
        ErrorDialog::show(this, error);
        co_return;
    }
    // 999 closes directly and 1000 asks again. The answer takes the place of the typed number:
    // 1000 answered with 1200 closes the dialog with 1200.
    if (quantidade > 999) {
        std::optional<double> confirmada;
        try {
            confirmada = co_await informar_quantidade_dialog::confirmarQuantidade()(this, casasDecimais_,
                                                                                   quantidade);
        } catch (const std::exception& error) {
            if (self) ErrorDialog::show(self, error);
            co_return;
        }
        // The dialog may have been destroyed during the wait, so self is tested before any member
        // is used. A dropped confirmation leaves the dialog open with its quantity.
        if (!self || !confirmada) co_return;
        quantidade = *confirmada;
    }
    closeRoute(quantidade);
}
