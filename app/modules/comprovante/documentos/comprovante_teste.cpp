/*
 * Prints a sample page from fixed texts, with the company header, the column count and the
 * enlarged-font setting taken from the real configuration. It goes through the same builder and
 * the same imprimir as the other documents, so the page shows how they will come out on that
 * printer. No sale is involved.
 */
#include "app/modules/comprovante/documentos/comprovante_teste.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"

void ComprovanteTeste::build() {
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    // Narrow rolls, under 48 columns, get the sample item on two lines. The same limit is used for
    // the item lines of real documents.
    const bool duasLinhas = numeroColunas() < 48;
    c.text(QStringLiteral("TESTE DE IMPRESSÃO"), centro);
    c.hr();
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("TEXTO CENTRALIZADO"), centro);
    c.text(QStringLiteral("TEXTO EM NEGRITO"), {.alignment = ComprovanteAlignment::center, .bold = true});
    c.text(QStringLiteral("TEXTO COM FONTE AUMENTADA"), {.alignment = ComprovanteAlignment::center, .dobroAltura = true});
    c.hr();
    if (duasLinhas)
        c.text(QStringLiteral("Impressão em duas linhas"));
    else
        c.textLeftAndRight(QStringLiteral("TEXTO A ESQUERDA"), QStringLiteral("TEXTO A DIREITA"));
    c.hr();
    const QString item = QStringLiteral("Impressão teste");
    // The sample figures agree with each other: 5 times 30.00 is the 150.00 repeated in the total
    // and in the payment.
    const QString valores = QStringLiteral("5 UN X 30.00 150.00");
    // On a narrow roll the values take a line of their own, aligned right; otherwise they share
    // the line with the description. Both layouts follow the enlarged-font setting.
    if (duasLinhas) {
        c.text(item, {.dobroAltura = fonteAumentada()});
        c.text(valores, {.alignment = ComprovanteAlignment::right, .dobroAltura = fonteAumentada()});
    } else {
        c.textLeftAndRight(item, valores, {.dobroAltura = fonteAumentada()});
    }
    c.hr();
    c.textLeftAndRight(QStringLiteral("TOTAL R$"), QStringLiteral("150.00"));
    c.textLeftAndRight(QStringLiteral("Forma pagamento"), QStringLiteral("Valor Pago"));
    c.textLeftAndRight(QStringLiteral("Dinheiro"), QStringLiteral("150.00"));
    c.hr();
    c.qrCode(QStringLiteral("QR Code de exemplo."));
    ComprovanteRodapeBloco(c, true, QString(), fonteAumentada(), true).build();
    imprimir();
}
