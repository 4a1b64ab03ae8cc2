/*
 * Builds the filter panel as the custom content of a single popup entry and shows it at a given
 * position. The check boxes write to a working set shared by the panel's handlers, and the two
 * buttons pass that set to the controller before closing the menu. The order counts are read once,
 * when the entry is built, so they do not move while the menu is open. The controller is held by
 * reference and has to outlive the menu.
 */
#include "app/modules/integracoes/delivery/components/popup_menu_filtro_pedidos.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "app/modules/integracoes/delivery/controllers/i_delivery_controller.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"

namespace popup_menu_filtro_pedidos {

// The order of the rows, which is not the order the statuses are declared in.
const QList<EnumDeliveryFilterStatus> kRows{
    EnumDeliveryFilterStatus::aguardandoConfirmacao,  EnumDeliveryFilterStatus::aberto,
    EnumDeliveryFilterStatus::emPreparo,              EnumDeliveryFilterStatus::prontoParaRetirar,
    EnumDeliveryFilterStatus::prontoParaEntregar,     EnumDeliveryFilterStatus::recusadoPeloEntregador,
    EnumDeliveryFilterStatus::saiuParaEntrega,        EnumDeliveryFilterStatus::entregue,
    EnumDeliveryFilterStatus::finalizado};

// 403 tall, but never taller than 60 % of the window nor shorter than 200.
int panelHeight(const QWidget* context) {
    // Without a context or its window, the panel's own height stands in for the window's, giving
    // 403 * 6 / 10 = 241. A window 1000 tall gives 600, cut to 403; one 500 tall gives 300; one
    // 300 tall gives 180, raised to 200.
    const int window = context && context->window() ? context->window()->height() : PopupMenuFiltroPedidos::kPanelHeight;
    return std::max(200, std::min(PopupMenuFiltroPedidos::kPanelHeight, window * 6 / 10));
}

QPushButton* textButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setProperty("variant", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace popup_menu_filtro_pedidos

// The working set lives behind a shared pointer because this function has returned by the time the
// content is built and its boxes are toggled. Each call makes a new set from the controller's
// current selection, so ticks left in a dismissed menu are not seen by the next one.
QList<DefaultPopupMenuItem> PopupMenuFiltroPedidos::buildMenuItems(IDeliveryController& deliveryController) {
    using namespace popup_menu_filtro_pedidos;
    // The controller's selection is only touched when the operator applies or clears.
    auto working = std::make_shared<QSet<EnumDeliveryFilterStatus>>(deliveryController.filtrosStatusSelecionados());
    const QMap<EnumDeliveryFilterStatus, int> counts = deliveryController.qtdByStatus();
    DefaultPopupMenuItem panel;
    panel.enabled = false;
    // Captures the set and the counts by value, so the content can be built after the locals here
    // are gone. The widget returned has no parent yet; whoever calls this takes it over.
    panel.content = [working, counts, &deliveryController] {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("PopupMenuFiltroPedidos"));
        content->setFixedWidth(kPanelWidth);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 8);
        column->setSpacing(0);
        auto* scroll = new QScrollArea(content);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        auto* rows = new QWidget;
        auto* rowColumn = new QVBoxLayout(rows);
        rowColumn->setContentsMargins(0, 4, 0, 4);
        rowColumn->setSpacing(2);
        for (EnumDeliveryFilterStatus status : kRows) {
            const QString label = EnumDeliveryFilterStatusHelper::label(status);
            // A status missing from the counts shows as 0 instead of dropping its row.
            auto* box = new QCheckBox(QStringLiteral("%1 (%2)").arg(label).arg(counts.value(status, 0)), rows);
            box->setObjectName(QStringLiteral("Filtro ") + label);
            box->setMinimumHeight(32);
            // Ticked before the handler is connected, so building the panel never writes to the
            // working set.
            box->setChecked(working->contains(status));
            QObject::connect(box, &QCheckBox::toggled, box, [working, status](bool checked) {
                if (checked) {
                    working->insert(status);
                } else {
                    working->remove(status);
                }
            });
            rowColumn->addWidget(box);
        }
        rowColumn->addStretch(1);
        scroll->setWidget(rows);
        column->addWidget(scroll, 1);
        auto* divider = new QFrame(content);
        divider->setFixedHeight(1);
        divider->setStyleSheet(QStringLiteral("background: #e0e0e0;"));
        column->addWidget(divider);
        column->addSpacing(8);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(24);
        auto* limpar = textButton(QStringLiteral("LIMPAR"), content);
        auto* aplicar = textButton(QStringLiteral("APLICAR"), content);
        // An empty set means no filter to the delivery controller, which then lists every order,
        // including those a status filter would leave out. Ticks made since the menu opened are
        // discarded with the rest.
        QObject::connect(limpar, &QPushButton::clicked, limpar, [working, limpar, &deliveryController] {
            working->clear();
            deliveryController.setFiltrosStatus(*working);
            closePopupMenu(limpar);
        });
        // Applying with no box ticked has the same effect as clearing.
        QObject::connect(aplicar, &QPushButton::clicked, aplicar, [working, aplicar, &deliveryController] {
            deliveryController.setFiltrosStatus(*working);
            closePopupMenu(aplicar);
        });
        buttons->addStretch(1);
        buttons->addWidget(limpar);
        buttons->addWidget(aplicar);
        buttons->addStretch(1);
        column->addLayout(buttons);
        return content;
    };
    return {panel};
}

QCoro::Task<std::optional<QVariant>> PopupMenuFiltroPedidos::show(QWidget* context, IDeliveryController& deliveryController,
                                                                  const QPoint& position) {
    // The height is filled in here because it depends on the window of the context, which
    // buildMenuItems does not receive. Taking the first entry relies on that function returning
    // exactly one.
    QList<DefaultPopupMenuItem> items = buildMenuItems(deliveryController);
    items.first().height = popup_menu_filtro_pedidos::panelHeight(context);
    return showPopupMenu(context, items, position);
}
