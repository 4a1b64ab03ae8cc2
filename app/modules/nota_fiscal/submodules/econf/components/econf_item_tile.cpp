/*
 * Fills a list tile from one event's current values and returns it by value, so later changes to
 * the store need a new call to show.
 */
#include "app/modules/nota_fiscal/submodules/econf/components/econf_item_tile.h"

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace EconfItemTile {

DefaultListTile of(const EconfStore& econf) {
    DefaultListTile tile{QStringLiteral("ECONF ") + QString::number(econf.numeroSequencialEvento())};
    if (!econf.autorizado()) {
        tile.badge = EnumSituacaoEconfHelper::descricao(econf.situacao());
        tile.badgeColor = EnumSituacaoEconfHelper::cor(econf.situacao());
        tile.badgeAfterTitle = true;
    }
    // An event without a valid emission time gets neither subtitle nor icon, so no calendar stands
    // beside an empty date.
    if (econf.dataHoraEmissao().isValid()) {
        tile.subtitle = DateTimeExtension::formattedOnlyDate(econf.dataHoraEmissao());
        tile.subtitleIcon = AppIcons::calendar(14, AppTheme::muted());
    }
    tile.trailing = DoubleExtension::money(econf.valorTotal());
    tile.struckOut = econf.cancelado();
    return tile;
}

}  // namespace EconfItemTile
