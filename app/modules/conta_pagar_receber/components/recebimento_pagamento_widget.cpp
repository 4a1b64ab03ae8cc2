/*
 * Lays out one instalment as a row: number, optional overdue tag and dates on the left, net amount
 * on the right. The constructor reads the store once and keeps no reference to it, so a later
 * change in the store does not reach the labels. Whether the tag shows depends on the `hoje`
 * passed in, not on the clock.
 */
#include "app/modules/conta_pagar_receber/components/recebimento_pagamento_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace recebimento_pagamento_widget {

// Converts to local time before formatting, so the day shown is the user's: 5 March 2024 gives
// 05/03/24. An invalid date gives empty text, and its label still takes its place in the row.
QString dataCurta(const QDateTime& momento) {
    return momento.isValid() ? momento.toLocalTime().toString(QStringLiteral("dd/MM/yy")) : QString();
}

QLabel* claro(const QString& texto, QWidget* parent) {
    auto* label = new QLabel(texto, parent);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    return label;
}

}  // namespace recebimento_pagamento_widget

RecebimentoPagamentoWidget::RecebimentoPagamentoWidget(const RecebimentoPagamentoStore& recebimento, bool exibirEmissao,
                                                       QDate hoje, QWidget* parent)
    : QWidget(parent) {
    const ContaPagarReceberDto& conta = recebimento.contaPagarReceber;
    // The id makes each row's name distinct for findChild; a receivable without base leaves just
    // the prefix.
    setObjectName(QStringLiteral("Recebimento ") + (conta.base ? conta.base->id : QString()));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 6, 0, 6);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    auto* topo = new QHBoxLayout;
    auto* numero = new QLabel(conta.documento, this);
    numero->setFont(AppTheme::current().font(13, QFont::DemiBold));
    topo->addWidget(numero);
    if (recebimento.isVencida(hoje)) {
        auto* vencido = new QLabel(QStringLiteral("Vencido"), this);
        vencido->setObjectName(QStringLiteral("Vencido"));
        QColor fundo = AppTheme::error();
        fundo.setAlphaF(0.12);
        // HexArgb keeps the alpha set above; plain name() would drop it and paint the tag in solid
        // red behind red text.
        vencido->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 1px 8px;")
                                   .arg(AppTheme::error().name(), fundo.name(QColor::HexArgb)));
        topo->addWidget(vencido);
    }
    topo->addStretch(1);
    textos->addLayout(topo);
    auto* datas = new QHBoxLayout;
    using namespace recebimento_pagamento_widget;
    datas->addWidget(claro(dataCurta(conta.vencimento), this), 1);
    // The issue date is the receivable's creation time. Both dates have stretch 1, so they share
    // the width equally, and the due date alone takes all of it.
    if (exibirEmissao) datas->addWidget(claro(dataCurta(conta.base ? conta.base->dataHoraCriado : QDateTime()), this), 1);
    textos->addLayout(datas);
    linha->addLayout(textos, 1);
    // The amount comes from the store's valorLiquido(), not from the receivable's own valor.
    auto* valor = new QLabel(DoubleExtension::money(recebimento.valorLiquido()), this);
    valor->setObjectName(QStringLiteral("Valor recebimento"));
    valor->setFont(AppTheme::current().font(14, QFont::DemiBold));
    linha->addWidget(valor, 0, Qt::AlignRight | Qt::AlignVCenter);
}
