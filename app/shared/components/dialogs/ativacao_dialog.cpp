/*
 * Builds an activation form and the route that carries it. The factory creates the route, then the
 * form, then the card around it, and hands the form back without launching the route. The address
 * may come later, so one setter fills the link and the QR code both at construction and
 * afterwards. The code goes through the caller's filter whether typed or pasted, and "CONCLUIR"
 * hands it to the caller's callback together with the route.
 */
#include "app/shared/components/dialogs/ativacao_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/qr_code_pixmap.h"
#include "app/shared/utils/open_url_utils.h"

namespace ativacao_dialog {

QLabel* instrucao(const QString& texto) {
    auto* label = new QLabel(texto);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

}  // namespace ativacao_dialog

// Removing the query keeps the fragment, which may hold a "?" of its own, so any left are stripped
// too. An address ending in "/ativar?codigo=12" is shown ending in "/ativar".
QString AtivacaoDialog::urlSemQuery(const QString& url) {
    return QUrl(url).adjusted(QUrl::RemoveQuery).toString().remove(QLatin1Char('?'));
}

AtivacaoDialog::AtivacaoDialog(Options options) : options_(std::move(options)) {
    using namespace ativacao_dialog;
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(10);
    if (options_.conteudo) coluna->addWidget(options_.conteudo);
    coluna->addWidget(instrucao(options_.primeiraInstrucao));
    link_ = new QPushButton;
    link_->setObjectName(options_.chaveLink);
    static_cast<QPushButton*>(link_)->setFlat(true);
    connect(link_, &QAbstractButton::clicked, this, &AtivacaoDialog::abrirUrl);
    coluna->addWidget(link_, 0, Qt::AlignHCenter);
    if (options_.qrCode) {
        coluna->addWidget(instrucao(QStringLiteral("Ou escaneie o QR Code.")));
        // Stays null without the option, which setUrl checks before drawing.
        qr_ = new QLabel;
        qr_->setObjectName(options_.chaveQrCode);
        coluna->addWidget(qr_, 0, Qt::AlignHCenter);
    }
    coluna->addWidget(instrucao(options_.segundaInstrucao));

    TextFormFieldOptions campo;
    campo.label = QStringLiteral("Código de ativação");
    campo.key = campo.label;
    campo.required = true;
    auto* field = new TextFormFieldWidget(campo);
    codigo_ = field->lineEdit();
    const std::function<QString(const QString&)> formatar = options_.formatarCodigo;
    if (formatar) {
        // Every edit keeps only what a code holds.
        connect(codigo_, &QLineEdit::textEdited, codigo_, [edit = codigo_, formatar](const QString& texto) {
            // textEdited follows the operator's edits and not setText, so the call below does not
            // come back here. A text already in shape is left alone, since setText would move the
            // cursor to the end.
            const QString codigo = formatar(texto);
            if (codigo != texto) edit->setText(codigo);
        });
    }
    auto* colar = new QPushButton(QStringLiteral("COLAR"));
    colar->setObjectName(QStringLiteral("Btn colar codigo"));
    colar->setFlat(true);
    connect(colar, &QPushButton::clicked, codigo_, [edit = codigo_, formatar] {
        // setText emits no textEdited, so the filter is applied here as well. An empty clipboard
        // keeps what the field already holds.
        const QString texto = QGuiApplication::clipboard()->text();
        if (texto.isEmpty()) return;
        edit->setText(formatar ? formatar(texto) : texto);
    });
    field->trailingRow()->addWidget(colar);
    coluna->addWidget(field);
    // Comes last because it writes to the link and QR widgets created above.
    setUrl(options_.url);
}

AtivacaoDialog* AtivacaoDialog::criar(QWidget* context, Options options) {
    auto* route = new DialogRoute(context);
    // Read before the options are moved into the dialog; the title is then taken from the dialog's
    // own options.
    route->setObjectName(options.chave);
    auto* dialog = new AtivacaoDialog(std::move(options));
    dialog->route_ = route;
    // The button's callback holds weak pointers, so it does nothing once the form is gone.
    QPointer<DialogRoute> rota(route);
    QPointer<AtivacaoDialog> self(dialog);
    DefaultDialogOptions frame;
    frame.title = dialog->options_.titulo;
    frame.width = 600;
    frame.textCancelButton = QStringLiteral("CANCELAR");
    const DialogAction concluir = DialogAction::textButton(QStringLiteral("CONCLUIR"), QStringLiteral("Btn concluir ativacao"), [rota, self] {
        if (self && self->options_.concluir) self->options_.concluir(rota, self->codigo_->text());
    });
    frame.actions = QList<DialogAction>{concluir};
    route->setCard(new DefaultDialog(new PopScopeWidget(dialog, false), frame));
    // Taken after the frame is built, because DefaultDialog draws its actions in its constructor.
    dialog->concluir_ = concluir.button();
    return dialog;
}

void AtivacaoDialog::setUrl(const std::optional<QString>& url) {
    options_.url = url;
    link_->setText(url ? urlSemQuery(*url) : QString());
    if (qr_) qr_->setPixmap(url ? QrCodePixmap::draw(*url, 150) : QPixmap());
}

void AtivacaoDialog::setConcluirHabilitado(bool habilitado) {
    if (concluir_) concluir_->setEnabled(habilitado);
}

void AtivacaoDialog::abrirUrl() {
    if (!options_.url) return;
    try {
        OpenUrlUtils::open(QUrl(*options_.url));
    } catch (...) {
        // Shown here because an exception must not leave a slot into Qt's event loop.
        ErrorDialog::show(this, std::current_exception());
    }
}
