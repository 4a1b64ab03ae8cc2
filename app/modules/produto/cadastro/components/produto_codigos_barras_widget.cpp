/*
 * Edits the product's barcodes with one text field and a plain list. Enter hands the typed code to
 * the controller, and the remove button asks first, then removes the selected one. Both paths end
 * by refilling the list from the product. List rows carry only text, so a row is tied to its
 * barcode by position alone.
 */
#include "app/modules/produto/cadastro/components/produto_codigos_barras_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

ProdutoCodigosBarrasWidget::ProdutoCodigosBarrasWidget(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("Códigos de barras"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(QStringLiteral("Códigos de barras"));
    titulo->setStyleSheet(QStringLiteral("font-weight: 600; margin-top: 8px;"));
    coluna->addWidget(titulo);
    auto* linha = new QHBoxLayout;
    campo_ = new TextFormFieldWidget({.label = QStringLiteral("Código de barras"), .maxLength = 60,
                                      .key = QStringLiteral("TextForm codigo barras")});
    linha->addWidget(campo_, 1);
    auto* remover = new QPushButton(QStringLiteral("Remover"));
    remover->setObjectName(QStringLiteral("Btn remover codigo barras"));
    linha->addWidget(remover, 0, Qt::AlignBottom);
    coluna->addLayout(linha);
    lista_ = new QListWidget;
    lista_->setObjectName(QStringLiteral("Lista codigos barras"));
    lista_->setMaximumHeight(120);
    coluna->addWidget(lista_);
    // returnPressed comes for the main Enter and for the keypad's.
    connect(campo_->lineEdit(), &QLineEdit::returnPressed, this, &ProdutoCodigosBarrasWidget::adicionar);
    // `this->` reaches the method, which the local button of the same name hides here.
    connect(remover, &QPushButton::clicked, this, [this] { this->remover(); });
    atualizar();
}

QCoro::Task<> ProdutoCodigosBarrasWidget::remover() {
    const int linhaAtual = lista_->currentRow();
    // Repeats the filter of `atualizar`, in the same order, so that a row number finds its
    // barcode. With A (deleted), B and C the list shows B and C: row 1 is C here, while index 1 of
    // the unfiltered list would be B. Change both filters together.
    QList<std::shared_ptr<ProdCodBarrasStore>> vivos;
    for (const auto& codigo : controller_->produto()->codigosBarras())
        if (codigo->dataHoraDeletado().isNull()) vivos << codigo;
    // `currentRow` is -1 when nothing is selected, and the click then does nothing.
    if (linhaAtual < 0 || linhaAtual >= vivos.size()) co_return;
    // The barcode is fixed before the question opens, so a list refilled meanwhile cannot change
    // which one is deleted.
    const std::shared_ptr<ProdCodBarrasStore> codigo = vivos.at(linhaAtual);
    QPointer<ProdutoCodigosBarrasWidget> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("DELETAR");
    opcoes.confirmKey = QStringLiteral("Btn deletar codigo barras");
    const QString semTitulo;
    const QString pergunta = QStringLiteral("Deletar código de barras '") + codigo->codigoBarra() + QStringLiteral("'?");
    const bool deletar = co_await ConfirmDialog::confirm(this, semTitulo, pergunta, opcoes);
    if (!self || !deletar) co_return;
    controller_->removerCodigoBarras(codigo);
    atualizar();
}

void ProdutoCodigosBarrasWidget::adicionar() {
    try {
        controller_->adicionarCodigoBarras(campo_->text());
        // Reached only when the controller accepted the code; after an exception the typed text
        // stays in the field to be corrected.
        campo_->setText(QString());
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
    atualizar();
}

void ProdutoCodigosBarrasWidget::atualizar() {
    lista_->clear();
    for (const auto& codigo : controller_->produto()->codigosBarras())
        if (codigo->dataHoraDeletado().isNull()) lista_->addItem(codigo->codigoBarra());
    // An empty list is hidden, so it leaves no blank box under the field.
    lista_->setVisible(lista_->count() > 0);
}
