/*
 * Warns about the coupons by filling in the shared attention dialog with a fixed name, button text
 * and coupon list route.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/components/desabilitar_limite_cliente_cupom_dialog.h"

#include "app/modules/administrativo/catalogo_online/components/atencao_abrir_pagina_dialog.h"
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"

// The settings travel in the route arguments as a shared pointer, so the coupon list receives the
// very store being edited, unsaved changes included.
QCoro::Task<> DesabilitarLimiteClienteCupomDialog::show(std::shared_ptr<ConfiguracaoCatalogoStore> config, QWidget* context,
                                                        QString mensagem) {
    return AtencaoAbrirPaginaDialog::show(context, QStringLiteral("DesabilitarLimiteClienteCupomDialog"), std::move(mensagem),
                                          QStringLiteral("CONFIGURAÇÃO DE CUPONS"),
                                          QStringLiteral("/configuracoes/catalogo_online_menu_digital/lista_cupons_catalogo"),
                                          {{ConfiguracaoCatalogoStore::kArgumentoRota, QVariant::fromValue(config)}});
}
