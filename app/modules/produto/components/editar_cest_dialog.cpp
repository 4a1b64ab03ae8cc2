/*
 * Sets up the shared fiscal code dialog for a CEST and passes its result back unchanged. The rule
 * for a valid code is delegated too, so the dialog and direct callers of the check apply the same
 * one.
 */
#include "app/modules/produto/components/editar_cest_dialog.h"

#include "app/modules/produto/components/editar_codigo_fiscal_dialog.h"
#include "app/modules/produto/utils/campos_fiscais_produto.h"

QString EditarCestDialog::validar(const QString& cest) { return CamposFiscaisProduto::validarCest(cest); }

QCoro::Task<std::optional<QString>> EditarCestDialog::show(std::optional<QString> cest, QWidget* context) {
    (void)cest;
    EditarCodigoFiscalDialog::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Digite o código do CEST");
    opcoes.rotulo = QStringLiteral("Código CEST");
    opcoes.chave = QStringLiteral("EditarCestDialog");
    opcoes.digitos = 7;
    opcoes.obrigatorio = false;
    // Passed as a function pointer, so it has to remain a static method.
    opcoes.validar = &EditarCestDialog::validar;
    QCoro::Task<std::optional<QString>> dialogo = EditarCodigoFiscalDialog::show(context, std::move(opcoes));
    co_return co_await std::move(dialogo);
}
