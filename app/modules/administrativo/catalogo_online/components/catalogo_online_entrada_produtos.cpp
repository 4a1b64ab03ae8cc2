/*
 * Builds the menu row titled `Produtos`, with the caller's key, subtitle and tap action; the
 * widget is returned without a parent set here, so the caller has to place it.
 */
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_entrada_produtos.h"

#include <QLabel>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item_widget.h"
#include "app/shared/components/theme/app_theme.h"

QWidget* entradaProdutosCatalogo(const QString& key, const QString& subtitulo, std::function<void(QWidget*)> aoTocar) {
    MenuItem item;
    item.key = key;
    item.title = QStringLiteral("Produtos");
    item.subTitle = QStringList{subtitulo};
    // A function rather than a ready label: each call creates a new one, in the theme's colour at
    // that moment.
    item.icon = [] {
        auto* imagem = new QLabel;
        imagem->setPixmap(AppIcons::inventory(24, AppTheme::onSurface()));
        return imagem;
    };
    item.trailing = [] {
        auto* seta = new QLabel(QStringLiteral("›"));
        seta->setFont(AppTheme::current().font(22));
        return seta;
    };
    item.onTap = std::move(aoTocar);
    return new MenuItemWidget(item, {});
}
