/*
 * Asks for the identifier of a loose service in a small dialog and returns it with its "#". The
 * widgets are built first, then the coroutine waits on the dialog's route; the button and the
 * Return key share one confirmation that refuses blank text. For a new service a free number is
 * worked out from the cards once the dialog is up. The text is trimmed, and a cancelled dialog
 * gives an empty string.
 */
#include "app/modules/mesas_comandas/components/atendimento_avulso_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/mesas_comandas/stores/mesa_comanda_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/utils/number_generate.h"

namespace AtendimentoAvulsoDialog {

int gerarNovoIdentificador(const QList<std::shared_ptr<MesaComandaStore>>& cards) {
    QList<int> usados;
    for (const auto& card : cards) {
        // A label that is no number once its "#" is dropped converts to 0 and is skipped: "#1234"
        // counts as 1234, "#BAR" takes no number.
        const int numero = QString(card->identificador()).remove(QLatin1Char('#')).toInt();
        if (numero > 0) usados << numero;
    }
    return numberGenerate(usados, 8999, 1000);
}

QCoro::Task<QString> show(QWidget* context, QList<std::shared_ptr<MesaComandaStore>> cards,
                          std::optional<QString> identificador) {
    const bool edicao = identificador.has_value();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* rotulo = new QLabel(QStringLiteral("Identificador *"), content);
    column->addWidget(rotulo);
    auto* linha = new QHBoxLayout;
    auto* prefixo = new QLabel(QStringLiteral("#"), content);
    prefixo->setFont(AppTheme::current().font(18, QFont::Bold));
    auto* campo = new QLineEdit(content);
    campo->setObjectName(QStringLiteral("campo identificador atendimento"));
    // The limit counts what is typed, so with its "#" the answer can reach 16 characters.
    campo->setMaxLength(kMaximoCaracteres);
    campo->setFont(AppTheme::current().font(18));
    linha->addWidget(prefixo);
    linha->addWidget(campo, 1);
    column->addLayout(linha);
    auto* obrigatorio = new QLabel(QStringLiteral("Campo obrigatório"), content);
    obrigatorio->setObjectName(QStringLiteral("erro identificador atendimento"));
    obrigatorio->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::error().name()));
    obrigatorio->hide();
    column->addWidget(obrigatorio);
    if (edicao) {
        // The "#" is drawn by the label beside the field and put back in the answer, so it must
        // not stay in the text: "#1234" is edited as "1234" and returned as "#1234".
        QString atual = *identificador;
        if (atual.startsWith(QLatin1Char('#'))) atual.remove(0, 1);
        campo->setText(atual);
    }

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AtendimentoAvulsoDialog"));
    QPointer<DialogRoute> self(route);
    const auto confirmar = [self, campo, obrigatorio] {
        if (!self) return;
        const QString texto = campo->text().trimmed();
        // Blank text keeps the dialog open with the message shown; the next change to the text
        // hides it.
        if (texto.isEmpty()) {
            obrigatorio->show();
            return;
        }
        self->closeRoute(texto);
    };
    QObject::connect(campo, &QLineEdit::returnPressed, route, confirmar);
    QObject::connect(campo, &QLineEdit::textChanged, obrigatorio, [obrigatorio] { obrigatorio->hide(); });
    DefaultDialogOptions options;
    options.title = edicao ? QStringLiteral("Editar atendimento") : QStringLiteral("Novo atendimento");
    options.width = 360;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(edicao ? QStringLiteral("EDITAR") : QStringLiteral("ADICIONAR"),
                                 QStringLiteral("btn confirmar atendimento"), confirmar)};
    route->setCard(new DefaultDialog(content, options));
    campo->setFocus();
    if (!edicao) {
        // Once drawn: a free number, selected so that typing replaces it.
        QTimer::singleShot(0, campo, [campo, cards, context] {
            // The field is the timer's context, so nothing runs if it is destroyed first. The
            // exception is caught here because it must not escape into Qt's event loop.
            try {
                campo->setText(QString::number(gerarNovoIdentificador(cards)));
                campo->selectAll();
            } catch (const std::exception& e) {
                ErrorDialog::show(context, e);
            }
        });
    }
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // A dialog closed without confirming has no answer, which callers receive as an empty string.
    if (!answer || answer->toString().trimmed().isEmpty()) co_return QString();
    co_return QStringLiteral("#") + answer->toString().trimmed();
}

}  // namespace AtendimentoAvulsoDialog
