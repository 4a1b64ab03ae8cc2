/*
 * Fills only the width classes that count as yes; a lookup that finds no value even after falling
 * back to narrower classes reads as no.
 */
#include "app/shared/helpers/layout_manager.h"

#include "app/shared/helpers/responsive_property.h"

namespace LayoutManager {

bool telaGrande(const QWidget* context) {
    return ResponsiveProperty<bool>{.large = true, .extraLarge = true}.builder(context).value_or(
        false);
}

bool telaPequena(const QWidget* context) {
    return ResponsiveProperty<bool>{.extraSmall = true, .small = true}.builder(context).value_or(
        false);
}

}  // namespace LayoutManager
