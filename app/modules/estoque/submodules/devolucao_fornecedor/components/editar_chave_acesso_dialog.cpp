/*
 * Asks for an access key and an optional item number in a modal form and answers them as one
 * value, or nothing when the dialog is not confirmed. The fields' onSaved callbacks write into a
 * shared result, which the coroutine reads once the dialog has answered true.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/editar_chave_acesso_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

// QChar::isDigit also accepts decimal digits of other scripts, so the test below 128 keeps just 0
// to 9. "3524 0112-34" gives "3524011234"; text without digits gives an empty string.
QString EditarChaveAcessoDialog::colado(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit() && c.unicode() < 128) digitos += c;
    return digitos.left(44);
}

QCoro::Task<std::optional<ChaveAcessoItemNFe>> EditarChaveAcessoDialog::show(QWidget* context) {
    auto* form = new FormWidget;
    auto* coluna = new QVBoxLayout(form);
    coluna->setContentsMargins(0, 0, 0, 0);
    // Shared by the callbacks and this coroutine, so it lives until the last of them lets go.
    auto resultado = std::make_shared<ChaveAcessoItemNFe>();
    TextFormFieldOptions chave;
    chave.label = QStringLiteral("Chave de acesso");
    chave.key = QStringLiteral("CampoChaveAcesso");
    chave.maxLength = 44;
    // An empty answer means valid. 43 digits are refused here; the upper bound is kept by
    // maxLength, the input pattern and the cut in colado.
    chave.validator = [](const QString& texto) -> QString {
        if (texto.isEmpty()) return QStringLiteral("Campo obrigatório");
        if (texto.size() < 44) return QStringLiteral("Chave de acesso deve conter 44 dígitos.");
        return QString();
    };
    chave.onSaved = [resultado](const QString& texto) { resultado->chaveAcesso = texto; };
    auto* campoChave = new TextFormFieldWidget(chave);
    // QLineEdit applies a validator to typing, not to text set by program, hence the separate
    // filter in colado.
    campoChave->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,44}")), campoChave));
    auto* colar = new QToolButton;
    colar->setObjectName(QStringLiteral("BtnColarChave"));
    colar->setText(QStringLiteral("COLAR"));
    QObject::connect(colar, &QToolButton::clicked, campoChave,
                     [campoChave] { campoChave->setText(colado(QApplication::clipboard()->text())); });
    auto* linha = new QHBoxLayout;
    linha->addWidget(campoChave, 1);
    linha->addWidget(colar, 0, Qt::AlignBottom);
    coluna->addLayout(linha);
    TextFormFieldOptions item;
    item.label = QStringLiteral("Nº do item na NF-e de origem");
    item.key = QStringLiteral("CampoNumeroItemNFe");
    item.maxLength = 3;
    // The number is optional: empty text fails toInt and is saved as nullopt, while "007" becomes
    // 7.
    item.onSaved = [resultado](const QString& texto) {
        bool numero = false;
        const int valor = texto.toInt(&numero);
        resultado->numeroItemNFe = numero ? std::optional<int>(valor) : std::nullopt;
    };
    auto* campoItem = new TextFormFieldWidget(item);
    campoItem->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), campoItem));
    coluna->addWidget(campoItem);
    FormEntryDialogOptions opcoes;
    opcoes.routeKey = QStringLiteral("EditarChaveAcessoDialog");
    opcoes.cardKey = QStringLiteral("EditarChaveAcessoDialogCard");
    opcoes.title = QStringLiteral("Informações da NF-e de origem");
    opcoes.width = 560;
    opcoes.confirmarComEnter = campoItem->lineEdit();
    opcoes.foco = campoChave->lineEdit();
    QCoro::Task<bool> entrada = FormEntryDialog::show(context, form, opcoes);
    if (!co_await std::move(entrada)) co_return std::nullopt;
    co_return *resultado;
}
