/*
 * Builds the question that lists the products about to be replaced and waits for the answer of the
 * shared confirmation dialog.
 */
#include "app/modules/administrativo/ponto_impressao_config/components/produtos_cadastrados_outro_ponto_impressao_dialog.h"

#include "app/shared/components/dialogs/confirm_dialog.h"

// The list is taken by value so that the coroutine owns it while it is suspended.
QCoro::Task<bool> ProdutosCadastradosOutroPontoImpressaoDialog::show(QWidget* context, QList<ProdutoDto> produtos) {
    QString texto = QStringLiteral("Deseja substituir os produtos que estão cadastrados em outro ponto de impressão?\n");
    // The question already ends in a line break, so a blank line separates it from the first
    // bullet.
    for (const ProdutoDto& produto : produtos) texto += QStringLiteral("\n• ") + produto.descricao;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("SUBSTITUIR");
    opcoes.confirmKey = QStringLiteral("Btn substituir");
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    opcoes.width = 500;
    const QString titulo = QStringLiteral("Produtos cadastrados em outro ponto de impressão");
    co_return co_await ConfirmDialog::confirm(context, titulo, texto, opcoes);
}
