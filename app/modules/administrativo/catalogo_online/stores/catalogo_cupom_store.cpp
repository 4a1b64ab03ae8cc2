/*
 * Composes the customers' sentence from the coupon's current fields, clause by clause in a fixed
 * order, and edits the list of payment methods. The sentence is computed afresh on each call; the
 * stored description changes only through its own setter.
 */
#include "app/modules/administrativo/catalogo_online/stores/catalogo_cupom_store.h"

#include <QStringList>

#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

QString CatalogoCupomStore::descricaoCupomFormatada() const {
    QString texto;
    if (c_.tipoAplicacaoCupom == EnumAplicacaoCupom::entregaGratis) {
        texto = QStringLiteral("Entrega grátis");
    } else {
        const double valor = c_.valorDesconto.value_or(0);
        // An unset choice counts as an amount: 5.5 gives "R$ 5,50", while with the percentage
        // chosen 10 gives "10,00%", with no scaling by 100.
        texto = (c_.isDescontoPercentual == true ? DoubleExtension::percent(valor) : DoubleExtension::money(valor)) +
                QStringLiteral(" de desconto");
    }
    texto += QStringLiteral(" em pedidos");
    if (c_.habilitarValorMinimo)
        texto += QStringLiteral(" a partir de ") + DoubleExtension::money(c_.valorMinimo.value_or(0));
    // With the period on but one date missing, the clause is dropped rather than half written.
    if (c_.habilitarPrazoValidade && !c_.dataInicioValidade.isNull() && !c_.dataTerminoValidade.isNull())
        texto += QStringLiteral(" entre ") + DateTimeExtension::formattedOnlyDate(c_.dataInicioValidade) +
                 QStringLiteral(" e ") + DateTimeExtension::formattedOnlyDate(c_.dataTerminoValidade);
    if (!c_.formasPagamentoCupom.isEmpty()) {
        QStringList formas;
        for (EnumCatalogoFormaPagamento forma : c_.formasPagamentoCupom)
            formas << EnumCatalogoFormaPagamentoExtension::label(forma).toLower();
        texto += QStringLiteral(" no ") + formas.join(QStringLiteral(", "));
    }
    return texto;
}

void CatalogoCupomStore::alterarFormaPagamento(EnumCatalogoFormaPagamento forma, bool incluir) {
    // Edits a copy, so that set() can still compare the new list with the stored one and notify
    // only on a change.
    QList<EnumCatalogoFormaPagamento> formas = c_.formasPagamentoCupom;
    if (incluir && !formas.contains(forma)) formas << forma;
    if (!incluir) formas.removeAll(forma);
    set(c_.formasPagamentoCupom, std::move(formas));
}
