/*
 * Lets the user type a unit price as centavos and writes it into the sale line as the keys arrive.
 * A key goes through aplicarTecla, which returns the new digit string or throws; the result
 * becomes the line's price, and the label is then redrawn from the line. The digit string and the
 * error flag live in shared pointers held by the callbacks. Confirming runs validar on the line's
 * current price and quantity and closes the route with that price, which the suspended show() then
 * returns.
 */
#include "app/modules/pdv/components/informar_preco_venda_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

#include "app/modules/pdv/components/resumo_item_widget.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/exceptions/valor_maximo_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

constexpr qint64 kMaximoCentavosPreco = 999999999999LL;

// One error at a time: keys pressed while it is on screen raise no second one.
QCoro::Task<> exibirErroPrecoVenda(QPointer<QWidget> contexto, std::shared_ptr<bool> aberto, QString texto) {
    // The flag stays set across the co_await, so a call made meanwhile ends here. The parameters
    // are taken by value because the callers do not wait: the coroutine must own the text and the
    // flag after they have returned.
    if (!contexto || *aberto) co_return;
    *aberto = true;
    const RouteResult fechado = ErrorDialog::show(contexto, AppException(texto));
    co_await fechado;
    *aberto = false;
}

}  // namespace

// The digits stay a string, so "00" is just a longer append: "11" becomes "1100", which is 11,00.
// Backspace on one digit, or before anything was typed, gives "0", so the result is never empty.
QString InformarPrecoVendaDialog::aplicarTecla(const QString& digitos, const std::optional<QString>& tecla) {
    if (!tecla) return digitos.size() <= 1 ? QStringLiteral("0") : digitos.left(digitos.size() - 1);
    const QString novos = digitos + *tecla;
    bool ok = false;
    // The conversion fails once the number no longer fits 64 bits, hence the ok test beside the
    // maximum. Throwing leaves the caller's digits as they were.
    const qint64 centavos = novos.toLongLong(&ok);
    if (!ok || centavos > kMaximoCentavosPreco) throw ValorMaximoException(9999999999.99);
    return novos;
}

void InformarPrecoVendaDialog::validarMaximo(double preco) {
    // Written so that an infinite or undefined price is refused too.
    if (!(std::round(preco * 100) <= static_cast<double>(kMaximoCentavosPreco))) throw ValorMaximoException(9999999999.99);
}

// The product is compared unrounded: 0,05 × 0,1 is 0,005 and is refused, while 0,01 × 1 passes.
void InformarPrecoVendaDialog::validar(double valorUnitario, double quantidade) {
    if (valorUnitario * quantidade < 0.01)
        throw AppException(QStringLiteral("Valor unitário deve ser maior que um centavo."));
}

QCoro::Task<std::optional<double>> InformarPrecoVendaDialog::show(QWidget* context, std::shared_ptr<VendaItemStore> item) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new ResumoItemWidget(item, {}, content));
    column->addSpacing(15);
    auto* legenda = new QLabel(QStringLiteral("Valor do produto"), content);
    legenda->setProperty("role", QStringLiteral("small"));
    column->addWidget(legenda);
    auto* valor = new QLabel(content);
    valor->setObjectName(QStringLiteral("Valor do produto"));
    valor->setFont(AppTheme::current().font(28, QFont::Bold));
    valor->setText(DoubleExtension::money(item->valorUnitario()));
    column->addWidget(valor);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("InformarPrecoVendaDialog"));
    QPointer<DialogRoute> self(route);
    // The digits typed, shared by the keypad and the buttons, and whether an error shows.
    auto digitos = std::make_shared<QString>();
    auto erroAberto = std::make_shared<bool>(false);
    const auto mostrarErro = [self, erroAberto](const std::exception& e) {
        exibirErroPrecoVenda(QPointer<QWidget>(self.data()), erroAberto, ErrorDialog::textOf(e));
    };
    NumericKeyboardOptions teclado;
    teclado.showDoubleZero = true;
    teclado.grabFocus = true;
    auto* keypad = new NumericKeyboardWidget(
        [digitos, item, valor, mostrarErro](const std::optional<QString>& tecla) {
            try {
                *digitos = aplicarTecla(*digitos, tecla);
            } catch (const std::exception& e) {
                mostrarErro(e);
                return;
            }
            // The digits start empty, so the first key replaces the price the line came with
            // instead of extending it. "125" is written as 125 / 100.0 = 1,25.
            item->setValorUnitario(digitos->toLongLong() / 100.0);
            valor->setText(DoubleExtension::money(item->valorUnitario()));
        },
        teclado, content);
    keypad->setObjectName(QStringLiteral("Teclado preco"));
    column->addSpacing(10);
    column->addWidget(keypad);

    DefaultDialogOptions options;
    options.width = 400;
    options.canBeFullScreen = true;
    options.isConfirmation = false;
    // Shared by the button and Enter. It reads the line, not the digits, so confirming without
    // typing checks and returns the price the line already had.
    const auto confirmar = [self, item, mostrarErro] {
        if (!self) return;
        try {
            validar(item->valorUnitario(), item->qtd());
        } catch (const std::exception& e) {
            mostrarErro(e);
            return;
        }
        self->closeRoute(item->valorUnitario());
    };
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"), confirmar)};
    // Enter confirms while none of the dialog's buttons has the focus.
    options.onKey = [confirmar](QKeyEvent* event) {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
        confirmar();
        return true;
    };
    route->setCard(new DefaultDialog(content, options));
    keypad->setFocus();
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // Any close that carries no number counts as a cancel; the line's price is not put back.
    if (!answer || !answer->canConvert<double>()) co_return std::nullopt;
    co_return answer->toDouble();
}
