/*
 * Collects a justification text and returns it only once it passes validar. The accept button runs
 * the check itself, showing the refusal in a label under the field and leaving the route open, or
 * closing it with the text. Cancelling closes the route with no value, which show maps to an empty
 * optional, so a caller can tell it from any typed answer.
 */
#include "app/modules/pdv/components/confirmacao_fiscal/informar_justificativa_nfce_offline_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

namespace informar_justificativa_nfce_offline_dialog {
constexpr int kMinimoCaracteres = 15;
}

// The trim serves only the emptiness test, so twenty blanks are refused as a missing field. "Falha
// na rede" has 13 characters and is refused as too short, yet two trailing blanks bring it to 15
// and it is accepted.
QString InformarJustificativaNfceOfflineDialog::validar(const QString& texto) {
    if (texto.trimmed().isEmpty()) return QStringLiteral("Campo obrigatório");
    // Counted as typed, blanks included.
    if (texto.size() < informar_justificativa_nfce_offline_dialog::kMinimoCaracteres)
        return QStringLiteral("A justificativa deve ter no mínimo 15 caracteres.");
    return QString();
}

QCoro::Task<std::optional<QString>> InformarJustificativaNfceOfflineDialog::show(QWidget* context,
                                                                                QString justificativaContingenciaNfce) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("InformarJustificativaNfceOfflineDialog"));
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Justificativa de contingência offline *"), content));
    auto* campo = new QPlainTextEdit(justificativaContingenciaNfce, content);
    campo->setObjectName(QStringLiteral("TextForm Justificativa"));
    // Room for three lines of the field's font plus 16 pixels: a line spacing of 20 gives 76.
    campo->setFixedHeight(campo->fontMetrics().lineSpacing() * 3 + 16);
    column->addWidget(campo);
    auto* erro = new QLabel(content);
    erro->setObjectName(QStringLiteral("Erro justificativa"));
    erro->setStyleSheet(QStringLiteral("color: #D32F2F;"));
    // Hidden until a refusal, so the dialog opens without an error even when the stored text is
    // too short.
    erro->hide();
    column->addWidget(erro);
    QPointer<QPlainTextEdit> texto(campo);
    QPointer<QLabel> mensagem(erro);
    DefaultDialogOptions options;
    options.title = QStringLiteral("Habilitar contingência offline");
    options.width = 600;
    // The default cancel button is turned off because the actions below supply their own, which
    // closes the route without a value.
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("Btn Cancelar"),
                                 [self] { if (self) self->closeRoute(); }, DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("HABILITAR"), QStringLiteral("Btn Habilitar"), [self, texto, mensagem] {
            if (!self || !texto || !mensagem) return;
            const QString recusa = validar(texto->toPlainText());
            // Set on every attempt, so an accepted text also clears and hides the message left by
            // an earlier refusal.
            mensagem->setText(recusa);
            mensagem->setVisible(!recusa.isEmpty());
            if (recusa.isEmpty()) self->closeRoute(texto->toPlainText());
        })};
    route->setCard(new PopScopeWidget(new DefaultDialog(content, options), false));
    campo->setFocus();
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    if (!resposta) co_return std::nullopt;
    // The text comes back exactly as typed, surrounding blanks included, the same form that
    // validar measured.
    co_return resposta->toString();
}
