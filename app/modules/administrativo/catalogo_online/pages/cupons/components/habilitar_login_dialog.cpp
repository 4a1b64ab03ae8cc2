/*
 * Points the shared warning dialog at the catalogue's order options page and passes the settings
 * store along as a route argument.
 */
#include "app/modules/administrativo/catalogo_online/pages/cupons/components/habilitar_login_dialog.h"

#include "app/modules/administrativo/catalogo_online/components/atencao_abrir_pagina_dialog.h"
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"
#include "app/shared/router/routing.h"

QCoro::Task<> HabilitarLoginDialog::show(std::shared_ptr<ConfiguracaoCatalogoStore> configuracaoCatalogo, QWidget* context) {
    const QString rota = route()
                             .module(QStringLiteral("configuracoes"))
                             .page(QStringLiteral("catalogo_online_menu_digital"))
                             .page(QStringLiteral("opcoes_pedido_catalogo"))
                             .to();
    // Not a coroutine itself: the dialog's own task is handed back, so awaiting this call waits
    // for that dialog. The shared pointer inside the arguments keeps the store owned while they
    // exist.
    return AtencaoAbrirPaginaDialog::show(
        context, QStringLiteral("HabilitarLoginDialog"),
        QStringLiteral("Para limitar o uso por clientes, é necessário habilitar o login de clientes."), QStringLiteral("HABILITAR"),
        rota, {{ConfiguracaoCatalogoStore::kArgumentoRota, QVariant::fromValue(configuracaoCatalogo)}});
}
