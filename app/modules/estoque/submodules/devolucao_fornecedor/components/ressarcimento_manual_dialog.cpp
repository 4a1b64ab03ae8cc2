/*
 * Asks for the two reimbursement amounts in a small form and returns them, or nothing when the
 * form is not confirmed. One local lambda builds both fields, and each field writes straight into
 * a shared struct as the user types and again on saving. Once the dialog answers, the coroutine
 * just reads that struct.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/ressarcimento_manual_dialog.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <memory>

#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

QCoro::Task<std::optional<ValoresRessarcimentoManual>> RessarcimentoManualDialog::show(QWidget* context, double vICMSST,
                                                                                       double vFCPST) {
    // Shared ownership keeps the struct valid for the field callbacks, however long the form
    // lives. It starts with the given amounts, so a confirmed form returns them unless a callback
    // has replaced them.
    auto valores = std::make_shared<ValoresRessarcimentoManual>(ValoresRessarcimentoManual{vICMSST, vFCPST});
    auto* form = new FormWidget;
    auto* coluna = new QVBoxLayout(form);
    coluna->setContentsMargins(0, 0, 0, 0);
    // The pointer to member tells each field which amount it writes. Capturing by reference is
    // fine here because the lambda runs only before the first suspension.
    const auto campo = [&](const QString& rotulo, const QString& chave, double inicial, double ValoresRessarcimentoManual::*destino) {
        TextFormFieldOptions o;
        o.label = rotulo;
        o.key = chave;
        o.prefix = QStringLiteral("R$");
        // Blank text becomes 0 without going through the converter.
        const auto ler = [valores, destino](const QString& texto) {
            (*valores).*destino = texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto);
        };
        o.onChanged = ler;
        o.onSaved = ler;
        auto* f = new TextFormFieldWidget(o);
        // Limits typing to digits, dots and commas, which keeps out a minus sign and so a negative
        // amount.
        f->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), f));
        if (inicial > 0) f->setText(DoubleExtension::moneyWithoutSymbol(inicial));
        coluna->addWidget(f);
    };
    campo(QStringLiteral("Valor ICMS ST"), QStringLiteral("CampoValorIcmsSt"), vICMSST, &ValoresRessarcimentoManual::vICMSST);
    campo(QStringLiteral("Valor FCP ST"), QStringLiteral("CampoValorFcpSt"), vFCPST, &ValoresRessarcimentoManual::vFCPST);
    FormEntryDialogOptions opcoes;
    opcoes.routeKey = QStringLiteral("RessarcimentoManualDialog");
    opcoes.cardKey = QStringLiteral("RessarcimentoManualDialogCard");
    opcoes.title = QStringLiteral("Valores para ressarcimento");
    opcoes.width = 300;
    QCoro::Task<bool> entrada = FormEntryDialog::show(context, form, opcoes);
    if (!co_await std::move(entrada)) co_return std::nullopt;
    co_return *valores;
}
