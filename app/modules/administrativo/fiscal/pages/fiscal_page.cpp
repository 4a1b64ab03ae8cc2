/*
 * Shows the fiscal settings menu: an app bar over a scrolling group of two entries. Tapping an
 * entry calls a method of the controller, so the page names no routes itself.
 */
#include "app/modules/administrativo/fiscal/pages/fiscal_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_grupo_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"

FiscalPage::FiscalPage(std::shared_ptr<FiscalController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("Configurações fiscais"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarWidget(QStringLiteral("Configurações fiscais")));
    // Fills one menu item. The title is also its key, so the two entries need different titles.
    const auto entrada = [](const QString& titulo, const QString& subtitulo, std::function<void(QWidget*)> onTap) {
        MenuItem item;
        item.key = titulo;
        // Passed as a function, so the theme colour is read when the icon is asked for and not
        // when the menu is built.
        item.icon = [] { return AppIcons::tile(AppIcons::receipt, AppTheme::current().colors().primary); };
        item.title = titulo;
        item.subTitle = QStringList{subtitulo};
        item.onTap = std::move(onTap);
        return item;
    };
    MenuGrupo grupo;
    // The tap callbacks hold copies of this shared pointer, so they keep the controller alive
    // without reaching through the page.
    std::shared_ptr<FiscalController> c = controller_;
    grupo.items = {
        entrada(QStringLiteral("Saída"), QStringLiteral("ICMS, PIS, COFINS, Simples nacional"),
                [c](QWidget*) { c->configuracoesFiscaisSaida(); }),
        entrada(QStringLiteral("CFOP"), QStringLiteral("Gerenciamento de CFOP padrão"),
                [c](QWidget*) { c->configuracoesFiscaisCfop(); }),
    };
    QScrollArea* scroll = newScrollArea();
    auto* lista = new QWidget;
    auto* listaLayout = new QVBoxLayout(lista);
    listaLayout->setContentsMargins(16, 16, 16, 16);
    listaLayout->addWidget(new MenuGrupoWidget(grupo, {}));
    // Takes up the spare height, so the group stays at the top when the window is taller than the
    // menu.
    listaLayout->addStretch(1);
    scroll->setWidget(lista);
    // Lets lista follow the size of the viewport, which the stretch above needs in order to have
    // spare height to fill.
    scroll->setWidgetResizable(true);
    column->addWidget(scroll, 1);
}
