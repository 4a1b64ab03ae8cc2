#include "app/modules/backup/submodules/restaurar_backup/pages/restaurar_backup_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/backup/components/backup_card_widget.h"
#include "app/modules/backup/submodules/restaurar_backup/controllers/restaurar_backup_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/modules/backup/submodules/restaurar_backup/components/backup_restaurado_successs_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/restart_app_utils.h"
#include "pkg_utils/validators/input_validator.h"

QString RestaurarBackupPage::validarLink(const QString& link) {
    for (const QChar c : link) {
        if (c.isSpace()) return QStringLiteral("Não pode conter espaços em branco.");
    }
    return InputValidator::required(link);
}

RestaurarBackupPage::RestaurarBackupPage(std::shared_ptr<RestaurarBackupController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("RestaurarBackupPage"));
    const QColor secondary = AppTheme::current().colors().secondary;

    auto* local = new BackupCardWidget(
        AppIcons::folderOpen(40, secondary), QStringLiteral("Restaure seus dados a partir de um arquivo de backup local"),
        {new ButtonWidget([this] { restaurarArquivoLocal(); }, QStringLiteral("Restaurar arquivo local"),
                          {.key = QStringLiteral("Btn restaurar arquivo local")})});

    form_ = new FormWidget;
    auto* formColumn = new QVBoxLayout(form_);
    formColumn->setContentsMargins(0, 0, 0, 0);
    link_ = new TextFormFieldWidget({.label = QStringLiteral("Link de download"),
                                     .required = true,
                                     .validator = &RestaurarBackupPage::validarLink,
                                     .key = QStringLiteral("Link de download")});
    link_->lineEdit()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    QToolButton* colar = AppBarWidget::iconButton(AppIcons::contentPaste(20, AppTheme::muted()), QStringLiteral("Colar"),
                                                  QStringLiteral("Btn colar"));
    link_->trailingRow()->addWidget(colar);
    connect(colar, &QToolButton::clicked, this, &RestaurarBackupPage::colar);
    formColumn->addWidget(link_);
    auto* nuvem = new BackupCardWidget(
        AppIcons::cloudDownload(40, secondary),
        QStringLiteral("Restaure seus dados a partir de um arquivo de backup na nuvem"),
        {form_, new ButtonWidget([this] { restaurarArquivoNuvem(); }, QStringLiteral("Restaurar arquivo da nuvem"),
                                 {.style = ButtonDefaultStyle::Secondary,
                                  .key = QStringLiteral("Btn restaurar arquivo da nuvem")})});

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    column->addWidget(local);
    column->addSpacing(16);
    column->addWidget(nuvem);
    column->addStretch();
    auto* scroll = newScrollArea(body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Restaurar backup")));
    layout->addWidget(scroll, 1);
}

void RestaurarBackupPage::colar() {
    const QString texto = QGuiApplication::clipboard()->text();
    if (!texto.isEmpty()) link_->setText(texto);
}

void RestaurarBackupPage::restaurarArquivoLocal() {
    auto controller = controller_;
    restaurar([controller] { controller->restaurarBackupDispositivo(); });
}

void RestaurarBackupPage::restaurarArquivoNuvem() {
    if (!form_->validate()) {
        form_->setAutovalidate(true);
        return;
    }
    auto controller = controller_;
    const QString link = link_->text();
    restaurar([controller, link] { controller->restaurarBackupDownload(link); });
}

QCoro::Task<> RestaurarBackupPage::restaurar(std::function<void()> restauracao) {
    const QPointer<RestaurarBackupPage> self(this);
    std::exception_ptr failure;
    try {
        const QString mensagem = QStringLiteral("Restaurando backup...");
        auto restaurando = [restauracao](LoadingDialogController&) { restauracao(); };
        co_await LoadingDialog::inProgress(this, mensagem, std::move(restaurando));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const OperationCanceledException&) {
        } catch (...) {
            ErrorDialog::show(this, std::current_exception());
        }
        co_return;
    }
    try {
        co_await onBackupRestaurado();
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}

QCoro::Task<> RestaurarBackupPage::onBackupRestaurado() {
    const std::unique_ptr<DadosEmpresaStore> store = controller_->buscarDadosDaEmpresaDoBanco();
    if (!store) co_return;
    QPointer<DadosEmpresaStore> dados(store.get());
    QPointer<RestaurarBackupPage> self(this);
    // The store lives here until the dialog has closed.
    std::function<void()> editar = [self, dados] {
        if (self && dados) self->editarDadosEmpresa(dados);
    };
    co_await BackupRestauradoSuccesssDialog::show(this, *store, std::move(editar));
    RestartAppUtils::restart();
}

QCoro::Task<> RestaurarBackupPage::editarDadosEmpresa(QPointer<DadosEmpresaStore> store) {
    const QPointer<RestaurarBackupPage> self(this);
    try {
        QVariantMap argumentos;
        argumentos.insert(QStringLiteral("isBackupRestaurado"), true);
        co_await Modular::instance().pushNamed(QStringLiteral("/dados_empresa/"), argumentos);
        if (!self || !store) co_return;
        controller_->atualizarDadosDaEmpresa(*store);
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}
