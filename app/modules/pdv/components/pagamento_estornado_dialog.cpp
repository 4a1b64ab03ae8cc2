/*
 * Shows a fixed warning that a payment was already refunded and suspends the caller until the
 * dialog closes. It decides and changes nothing: no answer is returned, and saving the
 * negotiation, which the text asks for, is left to the caller.
 */
#include "app/modules/pdv/components/pagamento_estornado_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/theme/app_theme.h"

QCoro::Task<> PagamentoEstornadoDialog::show(QWidget* context) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("PagamentoEstornadoDialog"));
    // The button's callback holds the route weakly, so a click that arrives after the route is
    // destroyed does nothing.
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* cabecalho = new QHBoxLayout;
    auto* icone = new QLabel(QStringLiteral("⚠"), content);
    icone->setFont(AppTheme::current().font(44));
    icone->setStyleSheet(QStringLiteral("color: #D32F2F;"));
    auto* atencao = new QLabel(QStringLiteral("Atenção!"), content);
    atencao->setFont(AppTheme::current().font(18, QFont::Bold));
    atencao->setStyleSheet(QStringLiteral("color: #D32F2F;"));
    cabecalho->addWidget(icone);
    cabecalho->addWidget(atencao, 1);
    column->addLayout(cabecalho);
    auto* texto = new QLabel(
        QStringLiteral("Um pagamento desta negociação já foi estornado ao cliente pela máquina ou aplicativo de pagamento. "
                       "Essa operação não pode ser desfeita.<br><br><b>É necessário salvar a negociação para registrar "
                       "o estorno.</b><br>Não é possível descartar as alterações neste momento."),
        content);
    texto->setObjectName(QStringLiteral("Texto pagamento estornado"));
    // The format is set outright so that the `<br>` and `<b>` tags are rendered and Qt does not
    // have to detect them.
    texto->setTextFormat(Qt::RichText);
    texto->setWordWrap(true);
    column->addWidget(texto);
    DefaultDialogOptions options;
    options.width = 500;
    // There is nothing to choose between, so the cancel button is turned off and "FECHAR" is the
    // only action given.
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("FECHAR"), QStringLiteral("Btn fechar"), [self] { if (self) self->closeRoute(true); })};
    route->setCard(new DefaultDialog(content, options));
    // The route's answer is dropped: however it closes, the caller simply continues.
    co_await DialogRoute::launch(route);
}
