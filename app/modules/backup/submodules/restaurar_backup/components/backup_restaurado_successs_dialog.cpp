#include "app/modules/backup/submodules/restaurar_backup/components/backup_restaurado_successs_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/dados_empresa/stores/dados_empresa_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace backup_restaurado_successs_dialog {

QLabel* infoLine(QWidget* parent, const QString& key) {
    auto* line = new QLabel(parent);
    line->setObjectName(key);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setStyleSheet(QStringLiteral("color: black; font-size: 13px;"));
    return line;
}

}  // namespace backup_restaurado_successs_dialog

BackupRestauradoSuccesssDialog::BackupRestauradoSuccesssDialog(QWidget* context,
                                                               DadosEmpresaStore& store,
                                                               std::function<void()> onEdit)
    : DialogRoute(context), store_(store) {
    using backup_restaurado_successs_dialog::infoLine;
    setObjectName(QStringLiteral("BackupRestauradoSuccesssDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* icon = new QLabel(content);
    icon->setPixmap(AppIcons::checkCircle(65, AppTheme::success()));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(9);
    auto* title = new QLabel(QStringLiteral("Backup restaurado com sucesso"), content);
    title->setProperty("role", QStringLiteral("bodyLarge"));
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #e0e3e7;"));
    column->addWidget(divider);
    nome_ = infoLine(content, QStringLiteral("Info nome"));
    cpfCnpj_ = infoLine(content, QStringLiteral("Info cpf cnpj"));
    razaoSocial_ = infoLine(content, QStringLiteral("Info razao social"));
    email_ = infoLine(content, QStringLiteral("Info email"));
    for (QLabel* line : {nome_, cpfCnpj_, razaoSocial_, email_}) column->addWidget(line);

    QPointer<BackupRestauradoSuccesssDialog> self(this);
    DefaultDialogOptions options;
    options.key = QStringLiteral("BackupRestauradoSuccesssDialogCard");
    options.showCancelButton = false;
    options.width = 440;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("EDITAR DADOS DA EMPRESA"),
                                 QStringLiteral("Btn editar dados empresa"),
                                 [onEdit] {
                                     if (onEdit) onEdit();
                                 }),
        DialogAction::textButton(QStringLiteral("CONTINUAR"), QStringLiteral("Btn continuar"),
                                 [self] {
                                     if (self) self->continuar();
                                 })};
    // Only "CONTINUAR" closes it: Escape and a click outside do nothing.
    setCard(new PopScopeWidget(new DefaultDialog(content, options), false));
    connect(&store_, &DadosEmpresaStore::changed, this, &BackupRestauradoSuccesssDialog::refresh);
    refresh();
}

RouteResult BackupRestauradoSuccesssDialog::show(QWidget* context, DadosEmpresaStore& store,
                                                 std::function<void()> onEdit) {
    return launch(new BackupRestauradoSuccesssDialog(context, store, std::move(onEdit)));
}

QString BackupRestauradoSuccesssDialog::faltando(const DadosEmpresaStore& store) {
    // Spaces count as present: only a missing or zero-length value is refused.
    if (store.nome().isEmpty()) return QStringLiteral("O nome da empresa é obrigatório.");
    if (store.cpfCnpj().isEmpty()) return QStringLiteral("O CPF/CNPJ é obrigatório.");
    if (store.isPessoaJuridica() && store.razaoSocial().isEmpty()) {
        return QStringLiteral("A razão social é obrigatória.");
    }
    if (store.email().isEmpty()) return QStringLiteral("O e-mail da empresa é obrigatório.");
    return QString();
}

void BackupRestauradoSuccesssDialog::refresh() {
    nome_->setText(QStringLiteral("Nome: ") + store_.nome());
    cpfCnpj_->setText(QStringLiteral("CNPJ/CPF: ") + StringExtension::formatCpfCnpj(store_.cpfCnpj()));
    razaoSocial_->setText(QStringLiteral("Razão social: ") + store_.razaoSocial());
    razaoSocial_->setVisible(store_.isPessoaJuridica());
    email_->setText(QStringLiteral("Email: ") + store_.email());
}

void BackupRestauradoSuccesssDialog::continuar() {
    const QString message = faltando(store_);
    if (!message.isNull()) {
        ErrorDialog::show(this, AppException(message));
        return;
    }
    closeRoute();
}
