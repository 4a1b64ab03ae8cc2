/*
 * Configures the shared fiscal-code dialog for eight digits and supplies the rule that decides
 * whether a confirmation may close it.
 */
#include "app/modules/produto/components/editar_ncm_dialog.h"

#include "app/modules/produto/components/editar_codigo_fiscal_dialog.h"
#include "app/modules/produto/utils/campos_fiscais_produto.h"
#include "pkg_utils/validators/input_validator.h"

// A null string means accepted. The checks run from blank to length to validarNcm and the first
// failure gives the message, so an empty code is reported as required, not as having the wrong
// length.
QString EditarNcmDialog::validar(const QString& ncm) {
    const QString obrigatorio = InputValidator::required(ncm);
    if (!obrigatorio.isNull()) return obrigatorio;
    if (ncm.trimmed().size() != 8) return QStringLiteral("NCM deve conter 8 dígitos.");
    return CamposFiscaisProduto::validarNcm(ncm);
}

QCoro::Task<std::optional<QString>> EditarNcmDialog::show(QWidget* context, std::optional<QString> ncm) {
    EditarCodigoFiscalDialog::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Digite o código do NCM");
    opcoes.rotulo = QStringLiteral("Código NCM");
    opcoes.chave = QStringLiteral("EditarNcmDialog");
    opcoes.digitos = 8;
    opcoes.validar = &EditarNcmDialog::validar;
    opcoes.inicial = std::move(ncm);
    QCoro::Task<std::optional<QString>> dialogo = EditarCodigoFiscalDialog::show(context, std::move(opcoes));
    co_return co_await std::move(dialogo);
}
