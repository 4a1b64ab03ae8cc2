#include "app/shared/components/dialogs/ajuda_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"

namespace ajuda_dialog {

QWidget* helpContent(QWidget* content) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("AjudaContent"));
    box->setStyleSheet(QStringLiteral("QWidget#AjudaContent, QWidget#AjudaContent QLabel "
                                      "{ font-size: 15px; color: #555a60; }"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(15);
    auto* icon = new QLabel(box);
    icon->setPixmap(AppIcons::helpOutline(50, QColor(0x55, 0x5a, 0x60)));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    if (content) column->addWidget(content);
    return box;
}

DefaultDialogOptions helpOptions() {
    DefaultDialogOptions options;
    options.key = QStringLiteral("AjudaDialog");
    options.width = 500;
    options.willHaveIntrinsicsWidth = false;
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("OK"), QString(), [] { Navigator::instance().popRoute(); })};
    return options;
}

}  // namespace ajuda_dialog

AjudaDialog::AjudaDialog(QWidget* content, QWidget* parent)
    : DefaultDialog(ajuda_dialog::helpContent(content), ajuda_dialog::helpOptions(), parent) {}
