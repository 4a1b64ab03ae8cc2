/*
 * Asks how a file should be shared, in a bottom sheet of icon buttons. Each button closes the
 * sheet with its mode as an integer; show() waits for that answer and turns it back into an
 * EnumSharingMode, or nothing when no choice was made. install() hooks this question, and the
 * snack bar that offers to open a saved file, into the share environment.
 */
#include "app/shared/components/dialogs/share/choose_share_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

#include "app/shared/components/bottom_sheet/bottom_sheet_route.h"
#include "app/shared/components/bottom_sheet/default_bottom_sheet.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/snackbar/snack_bar_open_file.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/plugins/share_plugin.h"

namespace choose_share_dialog {

// An icon of 32 above its label; a click on either chooses it.
QToolButton* item(const QString& label, const QPixmap& icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // The label doubles as the object name, so changing a label also changes the name the button
    // is found by.
    button->setObjectName(label);
    button->setText(label);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { padding: 10px 18px; border-radius: 10px; "
                                         "font-size: 15px; color: %1; }"
                                         "QToolButton:hover, QToolButton:focus { background: #eef0f3; }")
                              .arg(AppTheme::onSurface().name()));
    return button;
}

}  // namespace choose_share_dialog

QCoro::Task<std::optional<EnumSharingMode>> ChooseShareDialog::show(QWidget* context,
                                                                    bool mostrarOpcaoBackupReduzido) {
    using choose_share_dialog::item;
    const QColor iconColor = AppTheme::onSurface();
    auto* firstRow = new QWidget;
    auto* row = new QHBoxLayout(firstRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // Pairs each button with the mode it stands for. The layouts below pick buttons by position,
    // so the order of the appends matters: 0 and 1 are present in every sheet, 2 only with the
    // reduced backup option.
    QList<QPair<QToolButton*, EnumSharingMode>> items;
    items.append({item(QStringLiteral("Compartilhar"), AppIcons::share(32, iconColor), firstRow),
                  EnumSharingMode::SO});
    items.append({item(QStringLiteral("Link de download"), AppIcons::qrCode(32, iconColor), firstRow),
                  EnumSharingMode::AWS});
    // Three equal stretches spread the two buttons evenly across the row.
    row->addStretch(1);
    row->addWidget(items[0].first);
    row->addStretch(1);
    row->addWidget(items[1].first);
    row->addStretch(1);
    QList<QWidget*> children{firstRow};
    if (mostrarOpcaoBackupReduzido) {
        auto* secondRow = new QWidget;
        auto* second = new QHBoxLayout(secondRow);
        second->setContentsMargins(0, 16, 0, 0);
        items.append({item(QStringLiteral("Link de download (Backup reduzido)"),
                           AppIcons::qrCode(32, iconColor), secondRow),
                      EnumSharingMode::AWS_SEM_COMPACTAR});
        second->addWidget(items[2].first);
        children.append(secondRow);
    }
    auto* body = new DefaultBottomSheet(children);
    for (const auto& [button, mode] : items) {
        // The mode travels through the navigator as a plain int, the type checked when the answer
        // comes back; sending another type would read as no choice.
        const int value = static_cast<int>(mode);
        QObject::connect(button, &QToolButton::clicked, button,
                         [value] { Navigator::instance().popRoute(value); });
    }
    const RouteAnswer chosen = co_await BottomSheetRoute::show(context, body, QStringLiteral("ChooseShareDialog"));
    // A sheet closed in another way, with no value or one that is not an int, counts as no choice.
    if (!chosen || chosen->typeId() != QMetaType::Int) co_return std::nullopt;
    co_return EnumSharingModeValues::getByValue(chosen->toInt());
}

void ChooseShareDialog::install(ShareEnvironment& environment) {
    // The main window is fetched at each call, not when installing. No second argument is passed,
    // so the reduced backup option follows the default of show().
    environment.askMode = [] { return show(Navigator::instance().mainWindow()); };
    environment.showOpenFile = [](const QString& path) {
        SnackBarOpenFile::show(Navigator::instance().mainWindow(), path);
    };
}
