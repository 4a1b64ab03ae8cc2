/*
 * Asks for the company's CNPJ and then runs the clearing action it was given, with a loading
 * dialog on top. Typing enables the confirm button, whose click starts a coroutine that runs the
 * action and reports the count or the error. When storage is full, the error offers a second
 * coroutine that frees temporary files before running the action again. The dialog may be
 * destroyed during any wait, so the coroutines hold it through a QPointer and test it after
 * waiting.
 */
#include "app/modules/administrativo/config_dispositivo/components/limpar_xmls_dialog.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/exceptions/db_sem_espaco_exception.h"
#include "app/shared/utils/rotinas_utils.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/utils/enum_capacidade_armazenamento.h"
#include "pkg_utils/validators/cnpj_validator.h"

QString LimparXmlsDialog::textoPeriodo(EnumPeriodoLimpezaXml periodo) {
    const QString texto = EnumPeriodoLimpezaXmlHelper::label(periodo);
    // The stem ends in "XML d" so that either "o último mês." or "os últimos " completes the word.
    // The singular is chosen by the text of the label, so rewording "1 mês" in the enum must be
    // matched here.
    return QStringLiteral("Você manterá apenas os XML d") +
           (texto == QStringLiteral("1 mês") ? QStringLiteral("o último mês.") : QStringLiteral("os últimos ") + texto);
}

QString LimparXmlsDialog::textoResultado(int quantidade) {
    if (quantidade == 0) return QStringLiteral("Não há notas fiscais para serem excluídas do dispositivo.");
    if (quantidade == 1) return QStringLiteral("1 nota fiscal foi excluída do dispositivo.");
    return QString::number(quantidade) + QStringLiteral(" notas fiscais foram excluídas do dispositivo.");
}

// Builds the whole content before handing it to the card. The callbacks capture a guarded pointer,
// since field and button may still call them when the dialog is going away.
LimparXmlsDialog::LimparXmlsDialog(QWidget* context, EnumPeriodoLimpezaXml periodo, double bytes, Confirmar confirmar)
    : DialogRoute(context), confirmar_(std::move(confirmar)) {
    setObjectName(QStringLiteral("LimparXmlsDialog"));
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(12);
    const auto texto = [coluna](const QString& t) {
        auto* label = new QLabel(t);
        label->setWordWrap(true);
        label->setFont(AppTheme::current().font(14));
        coluna->addWidget(label);
        return label;
    };
    texto(textoPeriodo(periodo));
    texto(QStringLiteral("Aproximadamente ") + EnumCapacidadeArmazenamentoValues::formatarBytes(bytes) +
          QStringLiteral(" serão liberados."));
    texto(QStringLiteral("Digite seu CNPJ para confirmar:"));

    QPointer<LimparXmlsDialog> self(this);
    documento_ = new TextFormFieldWidget({.validators = {std::make_shared<CnpjValidator>()},
                                          .formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpj()),
                                          .onChanged =
                                              [self](const QString& t) {
                                                  if (!self) return;
                                                  // Counts characters once the mask is gone:
                                                  // "12.345.678/0001-95" leaves 14 and enables the
                                                  // button, while an 11-digit CPF does not. Only the
                                                  // length is judged here; whether the document is the
                                                  // right one is left to the action.
                                                  self->podeConfirmar_ =
                                                      StringExtension::trim(StringExtension::removerMaskCpfCnpj(t)).size() == 14;
                                                  // The button is looked up by name at each change
                                                  // because the card that creates it is built after
                                                  // this field, and may not exist yet.
                                                  if (QAbstractButton* b = self->findChild<QAbstractButton*>(QStringLiteral("CONFIRMAR")))
                                                      b->setEnabled(self->podeConfirmar_);
                                              },
                                          .key = QStringLiteral("Documento")});
    coluna->addWidget(documento_);
    // Refuses the barrier's tap (and Escape); the cancel button closes it from code.
    coluna->addWidget(new PopScopeWidget(nullptr, false));

    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Confirmar limpeza");
    opcoes.key = QStringLiteral("Confirmar limpeza");
    opcoes.width = 480;
    opcoes.willHaveIntrinsicsWidth = false;
    opcoes.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("CONFIRMAR"), QStringLiteral("CONFIRMAR"), [self] {
            // Tests the flag again, so the action depends on the typed document and not only on
            // the button's state. The task is not awaited: a QCoro task starts at once and carries
            // on by itself.
            if (self && self->podeConfirmar_) LimparXmlsDialog::confirmar(self);
        })};
    setCard(new DefaultDialog(conteudo, opcoes));
    // The change callback has not run yet, so the button starts disabled by hand. This has to
    // follow setCard, since the lookup searches the dialog's children.
    if (QAbstractButton* b = findChild<QAbstractButton*>(QStringLiteral("CONFIRMAR"))) b->setEnabled(false);
    // Focus waits for the next turn of the event loop, after the constructor has returned.
    QTimer::singleShot(0, this, [self] {
        if (self) self->documento_->setFocus();
    });
}

QCoro::Task<> LimparXmlsDialog::show(QWidget* context, EnumPeriodoLimpezaXml periodo, Confirmar confirmar, double bytes) {
    // The constructor takes the bytes before the action, the reverse of this function's own order.
    co_await DialogRoute::launch(new LimparXmlsDialog(context, periodo, bytes, std::move(confirmar)));
}

// The pointer is taken by value so that the coroutine keeps its own copy after the click handler
// returns. The dialog must exist on entry, as it is read before the first wait.
QCoro::Task<> LimparXmlsDialog::confirmar(QPointer<LimparXmlsDialog> dialog) {
    // The text and the action are copied before the first wait, so the work in progress does not
    // read them from a dialog that may be gone.
    const QString documento = dialog->documento_->text();
    Confirmar acao = dialog->confirmar_;
    try {
        const auto limpar = [acao, documento](LoadingDialogController& carregando) {
            // The progress callback refers to the loading dialog's controller, so the action must
            // not keep it beyond its own call.
            return acao(documento, [&carregando](const QString& m) { carregando.setMessage(m); });
        };
        const int quantidade = co_await LoadingDialog::inProgress(dialog, QStringLiteral("Aguarde..."), limpar);
        if (!dialog) co_return;
        // The count stays on screen until the operator accepts it, and only then does this dialog
        // close.
        co_await ConfirmDialog::ok(dialog, textoResultado(quantidade));
        if (dialog) dialog->closeRoute();
    } catch (const DbSemEspacoException& cheio) {
        if (!dialog) co_return;
        // The retry carries the document already typed, so the operator does not enter it again.
        const DialogAction tentar = DialogAction::textButton(
            QStringLiteral("Tentar novamente"), QStringLiteral("Tentar novamente"), [dialog, documento] {
                if (!dialog) return;
                // The error dialog is the route on top: it goes before the retry starts.
                Navigator::instance().popRoute();
                tentarNovamente(dialog, documento);
            });
        // C++ allows no co_await inside a catch handler, so the error is shown without waiting for
        // it to be dismissed.
        ErrorDialog::show(dialog, cheio, QString(), tentar);
    } catch (const std::exception& erro) {
        if (dialog) ErrorDialog::show(dialog, erro);
    }
}

// Runs the same action after making room for it. A failure here is shown without offering another
// retry.
QCoro::Task<> LimparXmlsDialog::tentarNovamente(QPointer<LimparXmlsDialog> dialog, QString documento) {
    Confirmar acao = dialog->confirmar_;
    try {
        const auto limpar = [acao, documento](LoadingDialogController& carregando) {
            const auto mensagem = [&carregando](const QString& m) { carregando.setMessage(m); };
            // Temporary files go first because the action has just failed for lack of space and
            // needs some to work. Both steps report through the same loading dialog.
            RotinasUtils::limparArquivosTemporarios(mensagem);
            carregando.setMessage(QStringLiteral("Limpando XML's...."));
            return acao(documento, mensagem);
        };
        const int quantidade = co_await LoadingDialog::inProgress(dialog, QStringLiteral("Aguarde..."), limpar);
        if (dialog) co_await ConfirmDialog::ok(dialog, textoResultado(quantidade));
    } catch (const std::exception& erro) {
        if (dialog) ErrorDialog::show(dialog, erro);
    }
}
