#pragma once

#include <QList>
#include <QPoint>

#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/popup_menu/default_popup_menu_item.h"

class IDeliveryController;
class QWidget;

// The status filter of the delivery order list: a panel of check boxes, one per status with
// its number of orders, worked on as a copy of the controller's selection until "APLICAR"
// hands it over ("LIMPAR" hands over an empty one). Dismissed, it changes nothing.
class PopupMenuFiltroPedidos {
public:
    static constexpr int kPanelWidth = 280;
    static constexpr int kPanelHeight = 403;

    // Returns once the menu has closed.
    static QCoro::Task<std::optional<QVariant>> show(QWidget* context, IDeliveryController& deliveryController,
                                                     const QPoint& position);
    // The one entry the filter shows.
    static QList<DefaultPopupMenuItem> buildMenuItems(IDeliveryController& deliveryController);
};
