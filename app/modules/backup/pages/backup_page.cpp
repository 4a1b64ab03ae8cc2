/*
 * Builds the screen as a fixed app bar above a scrolling card, and starts the controller's backup
 * when the card's button is pressed. Failures of the backup end up in an error dialog here.
 */
#include "app/modules/backup/pages/backup_page.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/modules/backup/components/backup_card_widget.h"
#include "app/modules/backup/controllers/backup_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"

BackupPage::BackupPage(std::shared_ptr<BackupController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("BackupPage"));
    // The returned task is dropped and the coroutine runs on by itself. Nobody would receive an
    // exception from it, so fazerBackup has to catch everything.
    auto* botao = new ButtonWidget([this] { fazerBackup(); }, QStringLiteral("Fazer backup"),
                                   {.key = QStringLiteral("Btn fazer backup")});
    auto* card = new BackupCardWidget(AppIcons::backup(40, AppTheme::current().colors().secondary),
                                      QStringLiteral("Faça backup dos seus dados e salve-os em um local seguro."),
                                      {botao});

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 8);
    column->addWidget(card);
    // Takes up the spare height, so the card stays at the top of a tall window.
    column->addStretch();
    auto* scroll = newScrollArea(body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Backup")));
    layout->addWidget(scroll, 1);
}

QCoro::Task<> BackupPage::fazerBackup() {
    // Becomes null when the page is destroyed, which `this` cannot show after the co_await.
    const QPointer<BackupPage> self(this);
    // The controller is the module's; it stays while the backup runs.
    const auto controller = controller_;
    try {
        co_await controller->backup(this);
    } catch (...) {
        // The operator may have left the screen while the backup ran.
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}
