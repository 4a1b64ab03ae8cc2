/*
 * Lays out the stock home from the controller's entries, turning each into a menu item whose tap
 * runs the entry's action. The page shares ownership of the controller because those actions point
 * back to it.
 */
#include "app/modules/estoque/pages/estoque_page.h"

#include <QFrame>
#include <QVBoxLayout>

#include "app/modules/estoque/controllers/estoque_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/theme/app_theme.h"

EstoquePage::EstoquePage(std::shared_ptr<EstoqueController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("EstoquePage"));
    // A QWidget subclass needs this attribute to paint a style sheet background; the id selector
    // below keeps that background off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#EstoquePage { background: %1; }").arg(AppTheme::surface().name()));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new AppBarWidget(QStringLiteral("Estoque")));
    auto* conteudo = new QVBoxLayout;
    conteudo->setContentsMargins(20, 15, 20, 0);
    conteudo->setSpacing(0);
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    conteudo->addWidget(divisor);
    conteudo->addSpacing(30);
    for (const EstoqueController::Entrada& entrada : controller_->entradas()) {
        // Copies the action, since the list of entries is gone after the loop. The returned task
        // is not awaited, so the tap does not wait for the activity to close.
        auto* item = new widgets::MenuItemWidget(entrada.icone, entrada.titulo, [abrir = entrada.abrir] { abrir(); });
        item->setObjectName(entrada.key);
        conteudo->addWidget(item);
    }
    conteudo->addStretch(1);
    coluna->addLayout(conteudo, 1);
}
