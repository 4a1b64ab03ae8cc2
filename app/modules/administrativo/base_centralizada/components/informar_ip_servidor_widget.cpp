/*
 * Asks for the local server's address in a full-window dialog and answers whether it was stored.
 * continuar() validates the form, saves through the controller behind a loading dialog and closes
 * with true. pular() asks for confirmation and closes with false, and both the "PULAR" button and
 * a refused attempt to leave lead to it. The address itself travels through the controller's
 * store, which the embedded field writes to, so the dialog's answer is a plain bool.
 */
#include "app/modules/administrativo/base_centralizada/components/informar_ip_servidor_widget.h"

#include <QPointer>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/base_centralizada/components/informar_ip_form_field.h"
#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

// The controller is held by reference, so it must outlive the dialog, including a save in
// progress.
InformarIpServidorWidget::InformarIpServidorWidget(QWidget* context, AmbienteServidorCloudController& controller)
    : DialogRoute(context), controller_(controller) {
    setObjectName(QStringLiteral("InformarIpServidorWidget"));
    setFullWindow(true);
    const AppTheme& theme = AppTheme::current();

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("InformarIpServidorPage"));
    page->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps this background on the page alone; a bare background rule would be
    // inherited by the widgets inside it.
    page->setStyleSheet(QStringLiteral("#InformarIpServidorPage { background: %1; }").arg(AppTheme::background().name()));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QFrame;
    bar->setFixedHeight(56);
    bar->setStyleSheet(QStringLiteral("QFrame { background: %1; }").arg(theme.colors().primary.name()));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 8, 0);
    auto* titulo = new QLabel(QStringLiteral("Configuração do servidor"));
    titulo->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: 600;")
                              .arg(theme.colors().fontInPrimary.name()));
    auto* pularButton = new QPushButton(QStringLiteral("PULAR"));
    pularButton->setObjectName(QStringLiteral("btn pular config ambiente servidor"));
    pularButton->setFlat(true);
    pularButton->setCursor(Qt::PointingHandCursor);
    pularButton->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; border: none; padding: 8px 12px; }")
                                   .arg(theme.colors().fontInPrimary.name()));
    barRow->addWidget(titulo, 1);
    barRow->addWidget(pularButton);
    column->addWidget(bar);

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("Card ip servidor"));
    card->setMaximumWidth(520);
    // The object name contains spaces, which have to be escaped. Without the backslashes "#Card ip
    // servidor" would be read as three nested selectors and the card would lose its white
    // background.
    card->setStyleSheet(QStringLiteral("#Card\\ ip\\ servidor { background: white; border-radius: 12px; }"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(24, 24, 24, 24);
    cardLayout->setSpacing(15);
    auto* texto = new QLabel(
        QStringLiteral("Informe o endereço do servidor local para sincronização dos dados entre os dispositivos."));
    texto->setWordWrap(true);
    cardLayout->addWidget(texto);
    // The field is placed inside this form because continuar() validates and saves through the
    // form, not through the field.
    form_ = new FormWidget;
    auto* formLayout = new QVBoxLayout(form_);
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto* ip = new InformarIpFormField(controller_);
    formLayout->addWidget(ip);
    cardLayout->addWidget(form_);
    ButtonWidgetOptions primary;
    primary.style = ButtonDefaultStyle::Primary;
    primary.key = QStringLiteral("Btn continuar ip servidor");
    cardLayout->addWidget(new ButtonWidget([this] { continuar(); }, QStringLiteral("Continuar"), primary));

    auto* centre = new QHBoxLayout;
    centre->setContentsMargins(15, 40, 15, 15);
    centre->addWidget(card, 1, Qt::AlignTop);
    column->addLayout(centre, 1);

    // Leaving any other way asks the same question as "PULAR".
    auto* guard = new PopScopeWidget(nullptr, false, page);
    guard->hide();
    // When didPop is true the route has already gone and there is nothing left to ask.
    guard->setOnPopInvoked([this](bool didPop) {
        if (!didPop) pular();
    });
    connect(pularButton, &QPushButton::clicked, this, &InformarIpServidorWidget::pular);
    setCard(page);
}

QCoro::Task<bool> InformarIpServidorWidget::show(QWidget* context, AmbienteServidorCloudController& controller) {
    const RouteAnswer result = co_await launch(new InformarIpServidorWidget(context, controller));
    // A dialog closed without an answer counts as skipped, the same as an explicit false.
    co_return result && result->toBool();
}

QCoro::Task<> InformarIpServidorWidget::continuar() {
    // An invalid address leaves the dialog open with nothing saved.
    if (!form_->validate()) co_return;
    form_->save();
    QPointer<InformarIpServidorWidget> self(this);
    try {
        // A local reference lets the task below capture the controller without capturing this
        // widget, which may be destroyed while the loading dialog is awaited.
        AmbienteServidorCloudController& controller = controller_;
        // The tracked pointer also serves as the context for save(), so it reads as null once the
        // dialog has been destroyed.
        auto salvar = [&controller, self](LoadingDialogController&) { controller.save(self); };
        co_await LoadingDialog::inProgress(this, QStringLiteral("Salvando ambiente do servidor..."), std::move(salvar));
        // Reached only when the save did not throw. After a failure the dialog stays open behind
        // the error, and the operator can correct the address or skip.
        if (self) closeRoute(true);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

QCoro::Task<> InformarIpServidorWidget::pular() {
    QPointer<InformarIpServidorWidget> self(this);
    ConfirmDialogOptions options;
    options.textCancelButton = QStringLiteral("CANCELAR");
    options.textConfirmButton = QStringLiteral("PULAR");
    options.confirmKey = QStringLiteral("btn confirma pular config ambiente servidor");
    const bool confirmado = co_await ConfirmDialog::confirm(
        this, QStringLiteral("Atenção"),
        QStringLiteral("Deseja pular configuração do endereço do servidor local?\nCaso opte por continuar, as "
                       "informações deste dispositivo não serão sincronizadas para outros dispositivos."),
        options);
    // Declining the confirmation returns to the form as it was. On skipping, text already typed
    // has reached the controller's store through the field, but save() is not called for it here.
    if (self && confirmado) closeRoute(false);
}
