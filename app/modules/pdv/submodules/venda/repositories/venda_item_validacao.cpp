/*
 * Checks the discount and net total of a line in a fixed order and throws at the first rule
 * broken, so one message is reported at a time.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_item_validacao.h"

#include "pkg_utils/exceptions/app_exception.h"

// Comparisons are written so that a value that is not a number passes each rule.
void VendaItemValidacao::validar(double p, double r, double liquido, const QString& descricao) {
    const auto falha = [&](const QString& texto) { throw AppException(texto + descricao + QLatin1Char('.')); };
    // Both zero or both positive pass: 10 percent with 0 reais fails here, while -5 with 0 passes
    // and fails the next rule.
    if ((p > 0) != (r > 0)) falha(QStringLiteral("O desconto em percentual e em reais devem ser informados.\nProduto: "));
    if (p < 0 || p >= 100)
        falha(QStringLiteral("O desconto percentual deve ser maior ou igual a zero e menor que cem. \nProduto: "));
    if (r < 0)
        falha(QStringLiteral(
            "O desconto em reais deve ser maior ou igual a zero e menor que o valor total do item.\nProduto: "));
    if (liquido <= 0) falha(QStringLiteral("Valor total líquido do produto deve ser maior que zero.\nProduto: "));
}
