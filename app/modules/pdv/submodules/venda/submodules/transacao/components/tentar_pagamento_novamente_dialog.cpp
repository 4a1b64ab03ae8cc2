/*
 * Reports a failed charge and waits for the operator's choice. The sound and the log entry come
 * first, then the content is built, wrapped in a dialog and launched as a route. The buttons do
 * not return anything themselves: they close the route with or without a value, and that value
 * becomes the result of show.
 */
#include "app/modules/pdv/submodules/venda/submodules/transacao/components/tentar_pagamento_novamente_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/plugins/beep_plugin.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/utils/logger.h"

// "Exception: Falha na leitura" is shown as "Falha na leitura.".
QString TentarPagamentoNovamenteDialog::textoExibido(const QString& mensagem) {
    QString texto = mensagem;
    const QString prefixo = QStringLiteral("Exception: ");
    // The prefix is removed wherever it first occurs, not just at the start: "Erro: Exception: sem
    // rede" becomes "Erro: sem rede". A second one stays.
    if (const qsizetype i = texto.indexOf(prefixo); i >= 0) texto.remove(i, prefixo.size());
    // Just a final "." counts, so a text ending in "!" gets one as well, and an empty message is
    // shown as ".".
    if (!texto.endsWith(u'.')) texto += u'.';
    return texto;
}

QCoro::Task<bool> TentarPagamentoNovamenteDialog::show(QWidget* context, QString mensagem, bool podeTentarNovamente,
                                                       QString stackTrace) {
    PluginManager::getInstance().beep.beepError();
    // The log gets the message as received, before textoExibido changes it, together with the
    // stack trace.
    Logger::saveLogFile(mensagem, stackTrace, true);

    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(16);
    auto* icone = new QLabel;
    icone->setObjectName(QStringLiteral("Icone erro"));
    icone->setAlignment(Qt::AlignCenter);
    icone->setFixedHeight(60);
    icone->setPixmap(AppIcons::errorOutline(60, AppTheme::error()));
    coluna->addWidget(icone, 0, Qt::AlignHCenter);
    auto* texto = new QLabel(textoExibido(mensagem));
    texto->setObjectName(QStringLiteral("Mensagem erro pagamento"));
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    // Lets the operator select the error text with the mouse, to copy it for support.
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texto->setFont(AppTheme::current().font(16));
    coluna->addWidget(texto);
    // The icon grows in over one second.
    auto* crescer = new QPropertyAnimation(icone, "maximumWidth", icone);
    // The animation drives maximumWidth, which clips the label from 0 up to the 60 of its pixmap;
    // the height is fixed, so the text below does not move. OutElastic swings past the end value
    // before it settles.
    crescer->setDuration(1000);
    crescer->setStartValue(0);
    crescer->setEndValue(60);
    crescer->setEasingCurve(QEasingCurve::OutElastic);
    // Deletes itself when finished; as a child of the icon it also goes if the dialog is closed
    // sooner.
    crescer->start(QAbstractAnimation::DeleteWhenStopped);

    auto* rota = new DialogRoute(context);
    rota->setObjectName(QStringLiteral("TentarPagamentoNovamenteDialog"));
    // The button callbacks hold this guarded pointer, which turns null once the route is
    // destroyed, so a late click does nothing.
    QPointer<DialogRoute> self(rota);
    DefaultDialogOptions opcoes;
    // The standard cancel button is turned off because the actions below bring their own way out.
    opcoes.showCancelButton = false;
    opcoes.width = 420;
    QList<DialogAction> acoes;
    if (podeTentarNovamente) {
        acoes << DialogAction::textButton(QStringLiteral("Cancelar"), QStringLiteral("btn cancelar"),
                                          [self] {
                                              // Closes without a value, which the last line of
                                              // show turns into false.
                                              if (self) self->closeRoute();
                                          },
                                          DialogTextButton::Tone::Cancel)
              << DialogAction::textButton(QStringLiteral("Tentar novamente"), QStringLiteral("btn tentar novamente"), [self] {
                     if (self) self->closeRoute(true);
                 });
    } else {
        acoes << DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("btn ok"), [self] {
            if (self) self->closeRoute();
        });
    }
    opcoes.actions = acoes;
    // A tap outside does not close it.
    rota->setCard(new PopScopeWidget(new DefaultDialog(conteudo, opcoes), false));
    const RouteAnswer resposta = co_await DialogRoute::launch(rota);
    // An empty answer is tested first, so closing without a value gives false and toBool is not
    // called on it.
    co_return resposta && resposta->toBool();
}
