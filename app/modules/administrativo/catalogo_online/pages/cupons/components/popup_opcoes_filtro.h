#pragma once

#include <QCoroTask>
#include <QList>
#include <QPoint>
#include <QVariant>
#include <optional>

#include "app/shared/components/popup_menu/default_popup_menu_item.h"

class CatalogoCupomBuscaController;
class QWidget;

// The coupon status filter: one tick row per status with the number of coupons the search
// matched, worked on as a copy until "APLICAR" hands it to the list ("LIMPAR" hands an empty
// one); dismissed, it changes nothing.
class PopupOpcoesFiltro {
public:
    // Returns once the menu has closed.
    static QCoro::Task<std::optional<QVariant>> show(QWidget* context, CatalogoCupomBuscaController& controller,
                                                     const QPoint& position);
    static QList<DefaultPopupMenuItem> buildMenuItems(CatalogoCupomBuscaController& controller);
};
