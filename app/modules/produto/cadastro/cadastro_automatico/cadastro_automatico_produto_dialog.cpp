/*
 * Puts up the barcode dialog, runs the lookup from inside it and returns its answer as a coroutine
 * result. The button and Enter share one submit path, which validates the form, saves the code
 * into a shared string and starts buscar() without waiting for it. The controller's loading state
 * drives the rest: it swaps the form for the waiting view and blocks a second submission. buscar()
 * closes the route with the operator's choice, and that resumes show().
 */
#include "app/modules/produto/cadastro/cadastro_automatico/cadastro_automatico_produto_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/cadastro_automatico/cadastro_automatico_resumo_produto.h"
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/masked/text_input_formatter.h"

namespace cadastro_automatico_produto_dialog {
namespace {

// Keeps only the digits of what is typed or pasted.
class SomenteDigitos : public TextInputFormatter {
public:
    // The caret is recounted over the digits kept before it: "78a9 1" with the caret at 4 becomes
    // "7891" with the caret at 3.
    TextEditingValue formatEditUpdate(const TextEditingValue&, const TextEditingValue& novo) override {
        QString digitos;
        qsizetype cursor = 0;
        for (qsizetype i = 0; i < novo.text.size(); ++i) {
            // isDigit() also accepts the digits of other scripts; the upper bound leaves only 0 to
            // 9.
            if (!novo.text[i].isDigit() || novo.text[i].unicode() > 0x7f) continue;
            digitos += novo.text[i];
            if (i < novo.caret()) ++cursor;
        }
        return TextEditingValue::collapsed(digitos, cursor);
    }
};

bool teclaEnter(const QKeyEvent* evento) { return evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter; }

// The lookup of a submitted code: the summary of what was found, and the form's product
// replaced when the operator takes it. A failure leaves the dialog open.
QCoro::Task<> buscar(QPointer<DialogRoute> rota, std::shared_ptr<ProdutoCadastroController> controller, QString codigo) {
    // The caller drops the returned task, so an exception leaving this coroutine would reach
    // nobody; it is shown from here.
    try {
        std::shared_ptr<ProdutoStore> encontrado = co_await controller->escanearCodigoBarras(codigo.trimmed());
        // The dialog can be destroyed while the lookup is awaited. The QPointer is then null, and
        // the result is dropped without opening a summary.
        if (!rota) co_return;
        const bool aceito = co_await CadastroAutomaticoResumoProduto::show(controller, controller->produto(), encontrado);
        // The same can happen while the summary is open, and the form's product must not be
        // replaced then.
        if (!rota) co_return;
        if (aceito) {
            // The product is replaced first, so that the defaults are loaded with the new one in
            // place.
            controller->setProduto(encontrado);
            controller->carregarConfiguracaoPadrao();
        }
        // A declined summary closes this dialog too, with false; only a failure keeps it open.
        rota->closeRoute(aceito);
    } catch (const std::exception& erro) {
        if (rota) ErrorDialog::show(rota, erro);
    }
}

}  // namespace
}  // namespace cadastro_automatico_produto_dialog

QCoro::Task<std::optional<bool>> CadastroAutomaticoProdutoDialog::show(QWidget* context,
                                                                       std::shared_ptr<ProdutoCadastroController> controller,
                                                                       QString codigoBarras) {
    using namespace cadastro_automatico_produto_dialog;
    auto* form = new FormWidget;
    auto* coluna = new QVBoxLayout(form);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* cabecalho = new QHBoxLayout;
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::barcodeSearch(40, form->palette().color(QPalette::WindowText)));
    auto* explicacao = new QLabel(QStringLiteral("Busque os dados do produto no nosso servidor online."));
    explicacao->setProperty("role", QStringLiteral("small"));
    explicacao->setWordWrap(true);
    cabecalho->addWidget(icone);
    cabecalho->addSpacing(10);
    cabecalho->addWidget(explicacao, 1);
    coluna->addLayout(cabecalho);
    coluna->addSpacing(12);

    // Shared by the field's save callback, which writes it, and by `enviar`, which reads it; both
    // outlast this block's plain locals.
    auto digitado = std::make_shared<QString>();
    TextFormFieldOptions opcoes;
    opcoes.label = QStringLiteral("Código de barras");
    opcoes.key = QStringLiteral("TextForm codigo barras cadastro automatico");
    opcoes.required = true;
    opcoes.formatter = std::make_shared<SomenteDigitos>();
    opcoes.onSaved = [digitado](const QString& texto) { *digitado = texto; };
    auto* campo = new TextFormFieldWidget(opcoes);
    campo->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    campo->setText(codigoBarras);
    coluna->addWidget(campo);
    coluna->addSpacing(8);
    NumericKeyboardOptions teclado;
    teclado.keySize = 25;
    auto* keypad = new NumericKeyboardWidget(
        [campo](const std::optional<QString>& tecla) {
            // A key arrives with its text, and none stands for erasing the last character; chop()
            // on an empty text does nothing.
            QString texto = campo->text();
            if (tecla) {
                texto += *tecla;
            } else {
                texto.chop(1);
            }
            campo->setText(texto);
        },
        teclado);
    keypad->setObjectName(QStringLiteral("Teclado numérico"));
    coluna->addWidget(keypad);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("CadastroAutomaticoProdutoDialog"));
    // Held weakly by `enviar`, which is stored inside the route's own widgets and may not assume
    // that the route still exists.
    QPointer<DialogRoute> rota(route);
    auto enviar = [rota, form, digitado, controller] {
        // Enter can repeat while a lookup is running, and the loading state lets only one through.
        // isClosed() covers a route that is already answered but not yet destroyed.
        if (!rota || rota->isClosed() || controller->isLoading()) return;
        if (!form->validate()) return;
        // save() runs the onSaved callback that fills `digitado`, so it has to precede the read on
        // the next line. buscar() takes the code by value, and later typing does not affect it.
        form->save();
        buscar(rota, controller, *digitado);
    };
    DefaultDialogOptions dialogo;
    dialogo.key = QStringLiteral("CadastroAutomaticoProdutoDialogCard");
    dialogo.title = QStringLiteral("Cadastro automático");
    dialogo.textCancelButton = QStringLiteral("CANCELAR");
    dialogo.canBeFullScreen = true;
    dialogo.width = 400;
    dialogo.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("BUSCAR PRODUTO"), QStringLiteral("Btn buscar produto"), enviar)};
    // Enter in the field or anywhere in the content (the keypad holds the focus) submits.
    dialogo.onKey = [enviar](QKeyEvent* evento) {
        if (!teclaEnter(evento)) return false;
        enviar();
        return true;
    };
    auto* formulario = new DefaultDialog(form, dialogo);

    auto* mensagem = new QLabel(QStringLiteral("Buscando produto no servidor, aguarde..."));
    mensagem->setObjectName(QStringLiteral("Mensagem buscando produto"));
    mensagem->setAlignment(Qt::AlignCenter);
    mensagem->setProperty("role", QStringLiteral("bodyLarge"));
    auto* carregando = new LoadWidget(true, mensagem, true);
    auto* telas = new QStackedWidget;
    telas->addWidget(formulario);
    telas->addWidget(carregando);
    const auto mostrar = [telas, formulario, carregando, controller] {
        const bool buscando = controller->isLoading();
        carregando->setShown(buscando);
        telas->setCurrentWidget(buscando ? static_cast<QWidget*>(carregando) : formulario);
    };
    // With `telas` as the context the connection ends when the widget is destroyed, so a
    // controller that outlives the dialog does not call into deleted views.
    QObject::connect(controller.get(), &IFormController::isLoadingChanged, telas, mostrar);
    // The signal reports changes only, so the first view has to be chosen by hand.
    mostrar();
    // A tap beside the dialog does not close it; "CANCELAR" does.
    route->setCard(new PopScopeWidget(telas, false));
    campo->lineEdit()->setFocus();
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // No answer means the dialog was cancelled, which callers can tell from false, a summary left
    // without taking the data.
    if (!resposta) co_return std::nullopt;
    co_return resposta->toBool();
}
