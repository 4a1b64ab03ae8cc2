/*
 * Builds a tool button whose menu reports the chosen text together with the button itself. The
 * button owns the menu, so both go together when a step's row is rebuilt.
 */
#include "app/shared/components/dialogs/stepper_loading/step_menu_button.h"

#include <QMenu>
#include <QToolButton>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

QWidget* StepMenuButton::criar(QWidget* parent, const QStringList& opcoes, bool habilitadas,
                               std::function<void(QString, QWidget*)> escolher) {
    // StepBlock accepts null and hides the empty end of the row.
    if (opcoes.isEmpty()) return nullptr;
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("StepMenu"));
    button->setIcon(QIcon(AppIcons::moreVert(24, AppTheme::muted())));
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    auto* menu = new QMenu(button);
    for (const QString& opcao : opcoes) {
        QAction* entrada = menu->addAction(opcao);
        entrada->setObjectName(opcao);
        entrada->setEnabled(habilitadas);
        // Each entry keeps its own copy of the callback and its text, because the parameters are
        // gone when it is triggered.
        QObject::connect(entrada, &QAction::triggered, button, [escolher, opcao, button] { escolher(opcao, button); });
    }
    // Popped up, not run: the menu's own exec() would spin an event loop inside the click.
    QObject::connect(button, &QToolButton::clicked, menu,
                     [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    return button;
}
