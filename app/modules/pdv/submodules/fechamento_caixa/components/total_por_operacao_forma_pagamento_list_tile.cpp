/*
 * Lays out one breakdown row from left to right: label, optional information icon, stretch and
 * value. Everything is set in the constructor and nothing is kept in fields, so a new value or
 * mask needs a new row. It can be created without a parent, as the tile that receives it adopts
 * it.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/components/total_por_operacao_forma_pagamento_list_tile.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

TotalPorOperacaoFormaPagamentoListTile::TotalPorOperacaoFormaPagamentoListTile(const QString& label, double valor,
                                                                               bool semIntegracao, bool mascarado,
                                                                               QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("TotalPorOperacao ") + label);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(4);
    auto* texto = new QLabel(label, this);
    texto->setStyleSheet(QStringLiteral("font-size: 15px;"));
    linha->addWidget(texto);
    if (semIntegracao) {
        auto* info = new QLabel(this);
        info->setObjectName(QStringLiteral("Info sem integracao"));
        info->setPixmap(AppIcons::infoOutline(16, AppTheme::muted()));
        info->setToolTip(QStringLiteral("Pagamento realizado sem integração com o sistema."));
        linha->addWidget(info);
    }
    // Takes up the free width, which keeps the value at the right edge whether or not the icon is
    // there.
    linha->addStretch(1);
    // The mask replaces only the amount; the label and the icon stay visible.
    auto* valorLabel = new QLabel(mascarado ? QStringLiteral("R$ •••••") : DoubleExtension::money(valor), this);
    valorLabel->setObjectName(QStringLiteral("Valor"));
    valorLabel->setStyleSheet(QStringLiteral("font-size: 15px;"));
    linha->addWidget(valorLabel);
}
