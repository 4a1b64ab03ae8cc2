/*
 * Builds the welcome screen in its constructor: the app's name, a short invitation and two
 * buttons, stacked in a narrow column inside a scroll area. A click runs the matching controller
 * method, which pushes the next route above this page. Failures of that push come back as
 * exceptions and end in an error dialog here, so the controller needs no interface code of its
 * own.
 */
#include "app/modules/primeiros_passos/submodules/apresentacao_aplicativo/pages/apresentacao_aplicativo_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/primeiros_passos/submodules/apresentacao_aplicativo/controllers/apresentacao_aplicativo_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"

ApresentacaoAplicativoPage::ApresentacaoAplicativoPage(
    std::shared_ptr<ApresentacaoAplicativoController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ApresentacaoAplicativoPage"));
    const AppTheme& theme = AppTheme::current();

    auto* column = new QWidget;
    // At the full 480 pixels, the 40-pixel margins on each side leave 400 for the texts and
    // buttons.
    column->setMaximumWidth(480);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(40, 52, 40, 52);
    auto* nome = new QLabel(AppController::instance().customizacaoApp().appName);
    nome->setAlignment(Qt::AlignCenter);
    nome->setFont(theme.font(40, QFont::Bold));
    nome->setMinimumHeight(80);
    auto* titulo = new QLabel(QStringLiteral("Comece a usar!"));
    titulo->setFont(theme.font(16, QFont::Bold));
    auto* texto = new QLabel(
        QStringLiteral("Ative sua conta nesse dispositivo ou restaure seu backup salvo localmente."));
    texto->setWordWrap(true);

    // Either action's failure (a route refused by a guard, say) is shown and the page stays.
    const auto guarded = [this](void (ApresentacaoAplicativoController::*action)()) {
        // The returned lambda copies the member pointer, so each button keeps its own action after
        // guarded() has returned. It also holds `this`, which the button, a descendant of the
        // page, does not outlive.
        return [this, action] {
            try {
                (controller_.get()->*action)();
            } catch (...) {
                // The exception has to stop here, because Qt does not support exceptions leaving a
                // handler started from its event loop.
                ErrorDialog::show(this, std::current_exception());
            }
        };
    };
    ButtonWidgetOptions primary;
    primary.style = ButtonDefaultStyle::Primary;
    primary.key = QStringLiteral("Btn ativar conta");
    auto* ativar = new ButtonWidget(guarded(&ApresentacaoAplicativoController::contaExistente),
                                    QStringLiteral("Ativar conta"), primary);
    ButtonWidgetOptions secondary;
    secondary.style = ButtonDefaultStyle::Secondary;
    secondary.key = QStringLiteral("Btn backup");
    auto* backup = new ButtonWidget(guarded(&ApresentacaoAplicativoController::restaurarBackup),
                                    QStringLiteral("Restaurar backup"), secondary);

    layout->addWidget(nome);
    layout->addSpacing(45);
    layout->addWidget(titulo);
    layout->addSpacing(15);
    layout->addWidget(texto);
    layout->addSpacing(30);
    layout->addWidget(ativar);
    layout->addSpacing(15);
    layout->addWidget(backup);
    layout->addStretch();

    auto* centre = new QWidget;
    auto* row = new QHBoxLayout(centre);
    // The stretches on both sides keep the column in the middle once the window is wider than its
    // maximum.
    row->addStretch();
    row->addWidget(column, 1);
    row->addStretch();
    auto* scroll = newScrollArea(centre);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}
